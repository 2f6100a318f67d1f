-- Poses and clips for people on the shared rig (rig.lua), at 30 frames a second. A pose is written with the left foot
-- leading; skeleton.mirror gives the other side.
--
--     moves.stride("run", 10, moves.RUN)      -- a loop whose left foot is down from frame 0 and the right from frame 5
--     moves.towards(moves.RUN[1][2], 12)      -- a key that ends a clip where a run picks up

local mirror, combine = skeleton.mirror, skeleton.combine

local moves = {}

-- A running stride: the left foot lands heel first ahead of the hip, is swept back flat under it as fast as the
-- ground passes, and rolls off its toes behind while the right knee drives through; then both feet are off the ground
-- until the right lands.
--
-- The ground passes 110 units a second at the start of a run, and the run's clips speed up with the run, so it passes
-- about 3.7 units a frame of the clip however fast the run goes. The planted keys carry the sole back at that pace (the
-- ankle from 1.9 ahead of the hip to 1.9 behind in 1.3 frames) so that the foot stays put; they keep their length in
-- frames in a longer stride, and their legs in a bigger one. Faster and the foot skids back; slower and it slides
-- forward, as on ice.
--
-- The flat-footed part of the sweep is linear, so that its pace is the same whatever keys come before and after it.
-- A key's `phase` says which of a caller's extras it takes: 0 landing, 2 pushing off, 4 in the air.
moves.RUN = {
  {
    0,
    {
      Body = { move = { 0, -0.45, 0 } }, Hip = { 6, -6 }, Spine = { 6, 8 }, Chest = { 6, 6 }, Head = { -14, -4 },
      LeftThigh = { -50 }, LeftKnee = { 19 }, LeftFoot = { 15 }, RightThigh = { -5 }, RightKnee = { 120 }, RightFoot = { 15 },
      RightShoulder = { -50, 0, 8 }, RightElbow = { -95 }, LeftShoulder = { 45, 0, -10 }, LeftElbow = { -60 },
    },
    "Linear", phase = 0, planted = true,
  },
  {
    0.55,
    {
      Body = { move = { 0, -0.15, 0 } }, Hip = { 7, -4 }, Spine = { 7, 5 }, Chest = { 6, 4 }, Head = { -15, -3 },
      LeftThigh = { -27 }, LeftKnee = { 39 }, LeftFoot = { -19 }, RightThigh = { -30 }, RightKnee = { 120 }, RightFoot = { -40 },
      RightShoulder = { -40, 0, 9 }, RightElbow = { -92 }, LeftShoulder = { 36, 0, -10 }, LeftElbow = { -65 },
    },
    "Linear", phase = 0, planted = true,
  },
  {
    1,
    {
      Body = { move = { 0, -0.2, 0 } }, Hip = { 8, -2 }, Spine = { 8, 2 }, Chest = { 6, 2 }, Head = { -16, -1 },
      LeftThigh = { -2 }, LeftKnee = { 42 }, LeftFoot = { -38 }, RightThigh = { -45 }, RightKnee = { 110 }, RightFoot = { -35 },
      RightShoulder = { -26, 0, 10 }, RightElbow = { -88 }, LeftShoulder = { 24, 0, -10 }, LeftElbow = { -72 },
    },
    phase = 2, planted = true,
  },
  {
    1.3,
    {
      Body = { move = { 0, 0.2, 0 } }, Hip = { 8 }, Spine = { 8 }, Chest = { 6 }, Head = { -16 },
      LeftThigh = { 9 }, LeftKnee = { 37 }, LeftFoot = { -20 }, RightThigh = { -52 }, RightKnee = { 100 }, RightFoot = { -25 },
      RightShoulder = { -18, 0, 10 }, RightElbow = { -85 }, LeftShoulder = { 16, 0, -10 }, LeftElbow = { -78 },
    },
    phase = 2, planted = true,
  },
  {
    2.5,
    {
      Body = { move = { 0, 0.65, 0 } }, Hip = { 7, 3 }, Spine = { 7, -3 }, Chest = { 6, -2 }, Head = { -14, 1 },
      LeftThigh = { 30 }, LeftKnee = { 80 }, LeftFoot = { 25 }, RightThigh = { -65 }, RightKnee = { 60 }, RightFoot = { -10 },
      RightShoulder = { 15, 0, 10 }, RightElbow = { -72 }, LeftShoulder = { -20, 0, -9 }, LeftElbow = { -90 },
    },
    phase = 4,
  },
  {
    4,
    {
      Body = { move = { 0, 0.6, 0 } }, Hip = { 7, 6 }, Spine = { 7, -8 }, Chest = { 6, -6 }, Head = { -13, 4 },
      LeftThigh = { 15 }, LeftKnee = { 115 }, LeftFoot = { 20 }, RightThigh = { -58 }, RightKnee = { 25 }, RightFoot = { -5 },
      RightShoulder = { 45, 0, 10 }, RightElbow = { -60 }, LeftShoulder = { -50, 0, -8 }, LeftElbow = { -100 },
    },
    phase = 4,
  },
}

-- The first pose of the run, which clips end on so that a run can follow without a jolt.
moves.STRIDE_START = moves.RUN[1][2]

local LEGS = { "Body", "Hip", "LeftThigh", "LeftKnee", "LeftFoot", "RightThigh", "RightKnee", "RightFoot" }

local function scaled(pose, factor, extra, keep)
  local result = {}
  for name, entry in pairs(pose) do
    local f = keep and keep[name] and 1 or factor
    local move = entry.move and { entry.move[1] * f, entry.move[2] * f, entry.move[3] * f }
    result[name] = { (entry[1] or 0) * f, (entry[2] or 0) * f, (entry[3] or 0) * f, move = move, scale = entry.scale }
  end
  return combine(result, extra or {})
end

local KEEP_LEGS = {}
for _, name in ipairs(LEGS) do
  KEEP_LEGS[name] = true
end

-- The stride's keys over `frames` at another size, with bones added or replaced by phase. The planted keys keep their
-- frames and their legs, so that the foot on the ground stays put at any length or size of stride. A figure scaled up
-- by `tall` carries its foot further with each degree, so its planted keys last that much longer.
function moves.stride_keys(frames, size, extra, tall)
  local keys = {}
  for _, key in ipairs(moves.RUN) do
    local frame = key.planted and key[1] * (tall or 1) or key[1] * frames / 10
    table.insert(keys, { frame, scaled(key[2], size, extra and extra[key.phase], key.planted and KEEP_LEGS), key[3] })
  end
  return skeleton.stride(frames, keys)
end

function moves.stride(name, frames, size, extra, tall)
  return rig:clip(name, { frames = frames, wrap = "Loop", lag = { Head = 1 } }, moves.stride_keys(frames, size, extra, tall))
end

-- Both sides of a clip written for one: a dodge to the left becomes one to the right.
function moves.mirrored(keys)
  local result = {}
  for i, key in ipairs(keys) do
    result[i] = { key[1], mirror(key[2]), key[3] }
  end
  return result
end

-- Squashed towards the ground by `amount` (0.1 is a tenth), or stretched by a negative one.
function moves.squash(amount, lift)
  return { move = { 0, lift or 0, 0 }, scale = { 1 + amount * 0.8, 1 - amount, 1 + amount * 0.8 } }
end

-- Crouched with both knees bent, the arms back: the wind-up before a jump.
moves.CROUCH = skeleton.symmetric {
  Body = moves.squash(0.1, -1.1), Hip = { 18 }, Spine = { 12 }, Chest = { 8 }, Head = { -22 },
  RightThigh = { -55 }, RightKnee = { 85 }, RightFoot = { -30 }, RightShoulder = { 55, 0, 10 }, RightElbow = { -30 },
}

-- Stretched up and forward as the feet leave the ground.
moves.TAKE_OFF = combine(skeleton.symmetric {
  Body = moves.squash(-0.08, 0.6), Spine = { -4 }, Chest = { -6 }, Head = { -8 },
  RightShoulder = { -140, 0, 18 }, RightElbow = { -25 },
}, { LeftThigh = { -35 }, LeftKnee = { 60 }, RightThigh = { 25 }, RightKnee = { 20 }, RightFoot = { 35 } })

-- Knees drawn up in the air, arms out for balance.
moves.TUCK = combine(skeleton.symmetric {
  Body = { move = { 0, 1.2, 0 } }, Hip = { -4 }, Spine = { 6 }, Head = { -10 },
  RightShoulder = { -30, 0, 55 }, RightElbow = { -50 },
}, { LeftThigh = { -75 }, LeftKnee = { 100 }, RightThigh = { -45 }, RightKnee = { 95 }, RightFoot = { 20 } })

-- Touching down: knees take the weight and the body squashes, arms thrown forward and down.
moves.TOUCH_DOWN = skeleton.symmetric {
  Body = moves.squash(0.14, -1.3), Hip = { 20 }, Spine = { 14 }, Chest = { 10 }, Head = { -25 },
  RightThigh = { -60 }, RightKnee = { 95 }, RightFoot = { -35 }, RightShoulder = { -35, 0, 30 }, RightElbow = { -40 },
}

-- Every clip that the runner has, by name. Characters/Slick plays them all.
moves.RUNNER_CLIPS = {
  "run", "run2", "run3", "run4_long", "superRun", "introRun", "idlePaint", "jump", "hangtime", "landing",
  "dodgeLeft", "dodgeRight", "roll", "stumble", "stumbleCornerLeft", "stumbleCornerRight", "stumbleLeftSide",
  "stumbleRightSide", "stumbleMix", "stumbleFall", "death_bounce", "death_upper", "death_lower", "death_movingTrain",
  "hold_magnet", "caughtLeft", "caughtRight", "grind", "routeEnter", "routeExit", "bigAirTrick", "routeCelebrate",
}

-- The guard stands on the same rig, scaled up by this much: a third taller than the children.
moves.GUARD_SCALE = 1.3

-- The guard's, on the same rig; Enemies/Guard plays them all.
moves.GUARD_CLIPS = {
  "Guard_Intro", "Guard_Run", "Guard_Jump", "Guard_Hangtime", "Guard_Landing", "Guard_DodgeLeft", "Guard_DodgeRight",
  "Guard_Roll", "Guard_CatchUp", "Guard_DeathByTrain", "Guard_CatchLeft", "Guard_CatchRight",
}

return moves
