-- A pickup manager whose only picker never spawns by chance, so that only forced spawn points receive anything.
return object "ShyManager" {
  PickupManager {
    _spawnDistanceMinToGameStart = 100,
    _pickupData = {
      {
        _pickupType = "Key", _pickupVisualsTemplate = "Prefabs/Pickups/Key", _spawnPointDifficulty = { "Easy" },
        _spawnPointHeight = { "OnGround" }, _spawnDistanceMinToPrevious = 0, _spawnWeight = 1,
      },
    },
    _pickerData = { { _pickerType = "Default", _probabilityToSpawn = 0 } },
  },
}
