-- What a coin looks like and how it is taken: the track's gold coin, which spins about its upright axis while it is
-- drawn, each a little ahead of the one behind it, so that a row turns as a wave.
return track.coin_piece() {
  Coin {},
  CoinRenderer { _renderer = ref ".", _glow = ref "Glow" },
  PickupRotate { _target = ref ".", _speed = 180, _rotatePhase = 0.9, _localEuler = { 0, 0, 0 } },
}
