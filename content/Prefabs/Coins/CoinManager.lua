-- The coin manager of the game scene: it takes its coins from the pool of this template.
return object "CoinManager" {
  CoinManager { _coinTemplate = "Prefabs/Coins/Coin" },
}
