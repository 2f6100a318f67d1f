-- A chunk written as the track's content writes one: a coin arc, a choice of layouts and of props, and the scenery and
-- ground that it forces.
return object "Chunk" {
  RouteChunk { _blockCount = 4 },
  object "Arc" {
    at = { 0, 0, 90 },
    CurveParent { _forceLinearZ = true },
    CurveParentRenderer { _curveParent = ref "Arc" },
    object "Start" { CurvePoint { t = 0, smoothTangents = false } },
    object "Top" {
      at = { 0, 20, 90 },
      CurvePoint { t = 0.5, customOut = ref "Handle", weight = 20, smoothTangents = false },
      object "Handle" { at = { 0, 1, 1 }, CurvePointTangent {} },
    },
    object "End" { at = { 0, 0, 180 }, CurvePoint { t = 1, smoothTangents = false } },
  },
  object "Layouts" {
    Randomizer {},
    object "Left" {},
    object "Right" {},
  },
  object "Props" {
    RandomizerTargetWeighted {
      _targetWeights = { { _target = ref "Bench", _weight = 1 }, { _target = ref "Bin", _weight = 3 } },
    },
    object "Bench" {},
    object "Bin" {},
  },
  object "Station" {
    at = { 0, 0, 180 },
    Environment { _environmentKind = { _type = "Station" }, _blockCount = 5 },
    EnvironmentObstacle { _obstacleType = "Station", _obstacleLength = "Short" },
  },
  object "Ground" { EnvironmentBase { _type = "Empty", _blockCount = 3 } },
}
