-- The head start: how high its turbo tiers fly, and the three pickups that wait across the lanes where it lands.
return HeadstartStateSettings {
  _turboHeadstart1FlyHeight = 105,
  _turboHeadstart2FlyHeight = 120,
  _pickupTypes = { "CoinMagnet", "SuperSneakers", "MultiplierScore2x" },
  _megaHeadstartFOVIncrease = 18,
  _fovTransitionTime = 1,
}
