-- A spawn point that names its pickup in the chunk, as a fixed key on the track would.
return pickups.spawn_point { name = "ForcedPoint" } {
  edit(PickupSpawnPoint { __spawnPointMode = "WillForcePickupType", __forceSpawnPickupType = "Key" }),
}
