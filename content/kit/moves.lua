-- Poses and clips for people on the shared rig (rig.lua), at 30 frames a second. A pose is written with the left foot
-- leading; skeleton.mirror gives the other side.
--
--     moves.stride("run", 10, moves.RUN)      -- a loop whose left foot is down from frame 0 and the right from frame 5
--     moves.towards(moves.RUN[1][2], 12)      -- a key that ends a clip where a run picks up

local mirror, combine = skeleton.mirror, skeleton.combine

local moves = {}

-- A running stride: the left foot lands, carries the body over it and pushes off while the right knee drives through.
moves.RUN = {
  {
    0,
    {
      Body = { move = { 0, 0.15, 0 } }, Hip = { 6, -6 }, Spine = { 6, 8 }, Chest = { 6, 6 }, Head = { -14, -4 },
      LeftThigh = { -38 }, LeftKnee = { 22 }, LeftFoot = { -12 }, RightThigh = { 30 }, RightKnee = { 75 }, RightFoot = { 20 },
      RightShoulder = { -50, 0, 8 }, RightElbow = { -95 }, LeftShoulder = { 45, 0, -10 }, LeftElbow = { -60 },
    },
  },
  {
    2,
    {
      Body = { move = { 0, -0.1, 0 } }, Hip = { 8 }, Spine = { 8 }, Chest = { 6 }, Head = { -16 },
      LeftThigh = { 0 }, LeftKnee = { 34 }, LeftFoot = { -22 }, RightThigh = { -48 }, RightKnee = { 115 }, RightFoot = { 15 },
      RightShoulder = { -5, 0, 10 }, RightElbow = { -85 }, LeftShoulder = { 5, 0, -10 }, LeftElbow = { -80 },
    },
  },
  {
    4,
    {
      Body = { move = { 0, 0.7, 0 } }, Hip = { 7, 6 }, Spine = { 7, -8 }, Chest = { 6, -6 }, Head = { -13, 4 },
      LeftThigh = { 38 }, LeftKnee = { 45 }, LeftFoot = { 30 }, RightThigh = { -62 }, RightKnee = { 70 }, RightFoot = { -5 },
      RightShoulder = { 45, 0, 10 }, RightElbow = { -60 }, LeftShoulder = { -50, 0, -8 }, LeftElbow = { -100 },
    },
  },
}

-- The first pose of the run, which clips end on so that a run can follow without a jolt.
moves.STRIDE_START = moves.RUN[1][2]

local function scaled(pose, factor, extra)
  local result = {}
  for name, entry in pairs(pose) do
    local move = entry.move and { entry.move[1] * factor, entry.move[2] * factor, entry.move[3] * factor }
    result[name] = { (entry[1] or 0) * factor, (entry[2] or 0) * factor, (entry[3] or 0) * factor, move = move, scale = entry.scale }
  end
  return combine(result, extra or {})
end

-- The stride's keys at another size, and with bones added or replaced.
function moves.stride_keys(frames, size, extra)
  local keys = {}
  for _, key in ipairs(moves.RUN) do
    table.insert(keys, { key[1] * frames / 10, scaled(key[2], size, extra and extra[key[1]]) })
  end
  return skeleton.stride(frames, keys)
end

function moves.stride(name, frames, size, extra, target)
  return (target or rig):clip(name, { frames = frames, wrap = "Loop", lag = { Head = 1 } }, moves.stride_keys(frames, size, extra))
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

-- The guard's, on the same rig; Enemies/Guard plays them all.
moves.GUARD_CLIPS = {
  "Guard_Intro", "Guard_Run", "Guard_Jump", "Guard_Hangtime", "Guard_Landing", "Guard_DodgeLeft", "Guard_DodgeRight",
  "Guard_Roll", "Guard_CatchUp", "Guard_DeathByTrain", "Guard_CatchLeft", "Guard_CatchRight",
}

return moves
