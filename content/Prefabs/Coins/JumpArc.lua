-- Coins over a jump: the arc of a normal jump (20 high) taken at the slowest speed, 110, where it is 98.4 long, with
-- a coin every 15 units. The arc stretches with the run's speed as the jump does, and keeps its seven coins.
local HEIGHT = 20
local LENGTH = 98.4

local KEYS = 8

local function arc_points()
  local points = {}
  for key = 0, KEYS do
    local share = key / KEYS
    points[#points + 1] = object("Key" .. key) {
      at = { 0, 4 * HEIGHT * share * (1 - share), LENGTH * share },
      CurvePoint { t = share, smoothTangents = true },
    }
  end
  return points
end

return object "CoinJumpArc" {
  layer = "Coin",
  TrackObject {},
  CurveParent { _forceLinearZ = true },
  CoinCurve { _curveParent = ref ".", _spacingMode = "NonStraight", _scaleMode = "ScaleSpacing" },
  -- Keys on the jump's parabola, so that the curve between them keeps to it.
  arc_points(),
}
