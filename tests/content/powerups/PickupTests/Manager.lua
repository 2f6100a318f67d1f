-- A pickup manager for the pickup tests: three power-ups for the default picker, weighted 1, 3 and 1, and the daily
-- letter with a picker of its own that the tests add by hand. Only keys keep a distance from the last of their kind,
-- 50 m, and only the jetpack's last place outlives a revive. Pickups may come from 100 m on.
local function pickup(type, weight, mode, apart)
  return {
    _pickupType = type,
    _pickupVisualsTemplate = "Prefabs/Pickups/" .. type,
    _spawnPointDifficulty = { "Easy", "Medium" },
    _spawnPointHeight = { "OnGround", "OnTrain" },
    _spawnDistanceMinToPreviousMode = mode or "ResetAtRunStart",
    _spawnDistanceMinToPrevious = apart or 0,
    _spawnWeight = weight,
  }
end

return object "Manager" {
  PickupManager {
    _pickupSpawnPointTemplate = "Prefabs/Pickups/PickupSpawnPoint",
    _spawnDistanceMinToGameStart = 100,
    _pickupData = {
      pickup("Key", 1, "ResetAtRunStart", 50),
      pickup("CoinMagnet", 3),
      pickup("JetPack", 1, "ResetAtGameStart"),
      pickup("LetterHuntDaily", 1),
    },
    _pickerData = {
      { _pickerType = "Default", _pickupType = { "Key", "CoinMagnet", "JetPack" }, _executionOrder = 5,
        _spawnDistanceMinToPrevious = 10 },
      {
        _pickerType = "LetterHuntDaily", _pickerEnabledState = "SetProgrammatically",
        _pickupType = { "LetterHuntDaily" }, _spawnDistanceMinToPrevious = 1000, _executionOrder = 1,
      },
    },
  },
}
