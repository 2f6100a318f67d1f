-- A straight row of coins along a lane, one every 30 units. Move "End" to set its length; it is as long at every
-- speed.
return object "CoinLine" {
  layer = "Coin",
  TrackObject {},
  CurveParent { _forceLinearZ = true },
  CoinCurve { _curveParent = ref ".", _spacingMode = "Straight", _scaleMode = "NoScale" },
  object "Start" { CurvePoint { t = 0, smoothTangents = false } },
  object "End" { at = { 0, 0, 90 }, CurvePoint { t = 1, smoothTangents = false } },
}
