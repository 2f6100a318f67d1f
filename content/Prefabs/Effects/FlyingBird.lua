-- A pigeon that takes off from beside the line as the runner comes: it shows itself, beats its wings and flies up
-- and away to the far side. Its trigger spans the track, so that it goes whichever lane the runner takes.

-- The bird with its wings at one angle, in degrees up from level. Every pose has the same parts, so that the morph
-- can blend them vertex for vertex.
local function pigeon(wing)
  local function wing_part(side)
    -- The inner wing from the shoulder, and a darker, narrower tip beyond it.
    return shapes.group {
      turn = { 0, 0, side * wing }, at = { side * 0.9, 0.7, 0.2 },
      shapes.box { size = { 3.4, 0.35, 2.6 }, bevel = 0.15, at = { side * 1.7, 0, 0 }, color = palette.smoke },
      shapes.box { size = { 2.6, 0.3, 1.7 }, bevel = 0.12, at = { side * 4.6, 0, -0.3 }, color = palette.rock },
    }
  end
  return shapes.mesh {
    sun = 0,
    shapes.sphere { radius = 1.3, sides = 10, scale = { 1, 0.9, 1.7 }, color = palette.slate, top = palette.smoke },
    shapes.sphere { radius = 0.8, sides = 10, at = { 0, 1.1, 2 }, color = palette.rock },
    shapes.cone { radius = 0.3, height = 0.7, sides = 6, turn = { 90, 0, 0 }, at = { 0, 1, 3 }, color = palette.orange },
    shapes.box { size = { 2.2, 0.3, 1.8 }, bevel = 0.1, at = { 0, 0.3, -2.5 }, color = palette.iron },
    wing_part(-1),
    wing_part(1),
  }
end

local WINGS_UP, WINGS_LEVEL, WINGS_DOWN = pigeon(50), pigeon(0), pigeon(-35)

-- Up over the near rooftops and away ahead of the runner, turning toward the far side, in two and a half seconds. It
-- keeps ahead of a runner at the starting speed, so that the camera sees it go.
local TAKE_OFF = motion.clip("Prefabs/Effects/FlyingBird/TakeOff", { frames = 75, wrap = "Clamp" }, {
  motion.move("", { { 0, { 0, 0, 0 }, "FromRest" }, { 30, { -15, 25, 120 } }, { 75, { -70, 80, 380 } } }),
  motion.turn("", { { 0, { 0, 0, 0 } }, { 30, { -20, -15, 10 } }, { 75, { -10, -35, 0 } } }),
})

return object "FlyingBird" {
  layer = "TrackEventTrigger",
  BoxCollider { isTrigger = true, size = { 70, 40, 4 }, centre = { 0, 20, 0 } },
  FlyingBirdCharacterTrigger {
    _renderer = ref("Body", MeshRenderer), _meshMorpher = ref("Body", MeshMorpher), _animation = ref("Flight", ClipPlayer),
  },
  -- Perched beside the line, well ahead of where the runner sets it off. Only devices that afford the city's extra
  -- life have the bird at all.
  object "Perch" {
    at = { 34, 18, 150 }, scale = 1.6,
    QualityEnabler { _feature = "EnvironmentFX" },
    object "Flight" {
      ClipPlayer { defaultClip = TAKE_OFF, playsWhenEnabled = false },
      object "Body" {
        MeshRenderer { materials = { material.lit() }, mesh = WINGS_LEVEL },
        MeshMorpher {
          _targetMeshFilter = ref ".", _morphTargets = { WINGS_DOWN, WINGS_LEVEL, WINGS_UP },
          _loopDuration = 0.3, _wrapMode = "PingPong", _animate = false, _minPerformanceLevel = "Medium",
        },
      },
    },
  },
}
