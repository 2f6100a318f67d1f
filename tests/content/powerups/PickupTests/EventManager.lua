-- A pickup manager whose super mystery box follows its event, while the hunt token is switched on for good.
local function pickup(type, state)
  return {
    _pickupType = type,
    _pickupVisualsTemplate = "Prefabs/Pickups/" .. type,
    _pickupEnabledState = state,
    _spawnPointDifficulty = { "Easy" },
    _spawnPointHeight = { "OnGround" },
    _spawnWeight = 1,
  }
end

return object "EventManager" {
  PickupManager {
    _pickupData = { pickup("SuperMysteryBox", "SetProgrammatically"), pickup("TokenHunt", "Enabled") },
    _pickerData = {
      { _pickerType = "SuperMysteryBox", _pickerEnabledState = "SetProgrammatically" },
      { _pickerType = "TokenHunt", _pickerEnabledState = "SetProgrammatically" },
    },
  },
}
