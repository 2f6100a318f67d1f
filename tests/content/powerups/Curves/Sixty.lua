-- A flat curve 60 long: 5 slots at a spacing of 15, 3 at 30.
return object "Sixty" {
  TrackObject {},
  CurveParent { _forceLinearZ = true },
  CoinCurve { _curveParent = ref "." },
  object "Start" { CurvePoint { t = 0, smoothTangents = false } },
  object "End" { at = { 0, 0, 60 }, CurvePoint { t = 1, smoothTangents = false } },
}
