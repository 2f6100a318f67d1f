-- A pooled coin. Each copy makes its visible coin once, below itself, and keeps it; the coin goes back to the pool with
-- the copy when the runner takes it, passes it or leaves its chunk behind.
return object "Coin" {
  layer = "Coin",
  Placeholder {},
  PlaceholderLifecycle {},
  PlaceholderPrefabProvider { _prefab = "Prefabs/Coins/CoinModel" },
}
