-- Coins over a jump: the arc of a normal jump (20 high) taken at the slowest speed, 110, where it is 98.4 long, with
-- a coin every 15 units. The arc stretches with the run's speed as the jump does, and keeps its seven coins.
local HEIGHT = 20
local LENGTH = 98.4

return object "CoinJumpArc" {
  layer = "Coin",
  TrackObject {},
  CurveParent { _forceLinearZ = true },
  CoinCurve { _curveParent = ref ".", _spacingMode = "NonStraight", _scaleMode = "ScaleSpacing" },
  object "Start" { CurvePoint { t = 0, smoothTangents = false } },
  object "Top" { at = { 0, HEIGHT, LENGTH / 2 }, CurvePoint { t = 0.5 } },
  object "End" { at = { 0, 0, LENGTH }, CurvePoint { t = 1, smoothTangents = false } },
}
