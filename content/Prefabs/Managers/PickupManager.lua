-- The pickup manager: what may spawn on the track's spawn points, and the pickers that choose it.
--
-- The weights are the power-ups' spawn weights of the upgrade catalogue. The pogo stick has none there and shares the
-- jetpack's. Event pickups follow their events and hunts from frame to frame, and each has a picker of its own that
-- chooses nothing else; the daily letter's picker ends the pass whenever it chooses, so it comes last.

local EVERY_DIFFICULTY = { "Easy", "Medium" }
local EVERY_HEIGHT = { "OnGround", "OnTrain", "InSky" }
local FORCE = 1500000000 -- Outweighs everything else in a picker's choice.

local function pickup(type, weight, options)
  options = options or {}
  return {
    _pickupType = type,
    _pickupVisualsTemplate = "Prefabs/Pickups/" .. type,
    _pickupEnabledState = options.state or "Enabled",
    _spawnPointDifficulty = EVERY_DIFFICULTY,
    _spawnPointHeight = EVERY_HEIGHT,
    _spawnDistanceMinToPreviousMode = options.mode or "ResetAtRunStart",
    _spawnDistanceMinToPrevious = options.apart or 400,
    _spawnWeight = weight,
  }
end

local function picker(type, order, chooses, options)
  return {
    _pickerType = type,
    _pickerEnabledState = options.state or "SetProgrammatically",
    _pickupType = chooses,
    _spawnDistanceMinToPrevious = options.apart,
    _probabilityToSpawn = options.probability,
    _executionOrder = order,
  }
end

local EVENT = { state = "SetProgrammatically" }

return object "PickupManager" {
  PickupManager {
    _pickupSpawnPointTemplate = "Prefabs/Pickups/PickupSpawnPoint",
    _spawnDistanceMinToGameStart = 200,
    _pickupData = {
      pickup("Key", 2, { apart = 800, mode = "ResetAtGameStart" }),
      pickup("CoinMagnet", 29),
      pickup("SuperSneakers", 26),
      pickup("JetPack", 14, { apart = 600 }),
      pickup("MysteryBox", 18),
      pickup("MultiplierScore2x", 29),
      pickup("PogoStick", 14, { apart = 600 }),
      pickup("MysteryPowerup", 23, EVENT),
      pickup("LetterHuntCharacter", 25, EVENT),
      pickup("SuperMysteryBox", FORCE, { state = "SetProgrammatically", apart = 1000 }),
      pickup("TokenHunt", FORCE, { state = "SetProgrammatically", apart = 600 }),
      pickup("LetterHuntDaily", FORCE, { state = "SetProgrammatically", apart = 600 }),
    },
    _pickerData = {
      picker("MysteryPowerUp", 1, { "MysteryPowerup" }, { apart = 300, probability = 0.3 }),
      picker("SuperMysteryBox", 2, { "SuperMysteryBox" }, { apart = 1000, probability = 0.3 }),
      picker("TokenHunt", 3, { "TokenHunt" }, { apart = 600, probability = 0.3 }),
      picker("LetterHuntCharacter", 4, { "LetterHuntCharacter" }, { apart = 300, probability = 0.3 }),
      picker("Default", 5, { "Key", "CoinMagnet", "SuperSneakers", "JetPack", "MysteryBox", "MultiplierScore2x",
        "PogoStick" }, { state = "Enabled", apart = 100, probability = 0.75 }),
      picker("LetterHuntDaily", 10, { "LetterHuntDaily" }, { apart = 600, probability = 0.3 }),
    },
  },
}
