-- The guard's clips, which copy the runner's moves a moment later, and his two ways of grabbing her at the end of a run.
-- Each lies on the people's rig at 30 frames a second.

local mirror, combine, symmetric = skeleton.mirror, skeleton.combine, skeleton.symmetric
local START = moves.STRIDE_START

local clips = {}
local function add(clip)
  clips["Enemies/Guard/" .. clip.name] = clip
end

-- A heavy, flat-footed run with the arms pumping high, slower than the runner's.
local PUMP = { RightElbow = { -110 }, LeftElbow = { -110 }, Head = { -6 }, Chest = { 2 } }
add(moves.stride("Guard_Run", 12, 0.85, { [0] = PUMP, [2] = PUMP, [4] = PUMP }, moves.GUARD_SCALE))

-- Blowing the whistle, then off after her.
local WHISTLE = combine(symmetric { RightThigh = { 0, 0, 4 } }, {
  Head = { -12 }, Chest = { -6 }, RightShoulder = { -95, 0, -20 }, RightElbow = { -120 }, LeftShoulder = { 20, 0, -30 },
  LeftElbow = { -100 }, Body = moves.squash(-0.04, 0.2),
})
add(rig:clip("Guard_Intro", { frames = 36, wrap = "Once", lag = { Head = 2 } }, {
  { 0, {} }, { 6, WHISTLE }, { 12, combine(WHISTLE, { Body = moves.squash(-0.07, 0.4) }) }, { 18, WHISTLE },
  { 24, combine(moves.CROUCH, { LeftShoulder = { -40, 0, -50 } }) }, { 30, mirror(START) }, { 36, START },
}))

-- The whole jump, down to the stride that the run picks up from: the run is queued behind it and waits for its end.
-- His hop is lower than hers and over in about 0.6 s.
add(rig:clip("Guard_Jump", { frames = 24, wrap = "Once", lag = { Head = 1 } }, {
  { 0, moves.CROUCH }, { 4, moves.TAKE_OFF }, { 10, moves.TUCK }, { 16, moves.TUCK },
  { 19, combine(moves.TOUCH_DOWN, { Body = moves.squash(0.16, -1.4) }) }, { 24, START },
}))
add(rig:clip("Guard_Hangtime", { frames = 20, wrap = "Loop", lag = { Head = 2 } }, skeleton.stride(20, {
  { 0, combine(moves.TUCK, { RightShoulder = { -60, 0, 80 }, LeftShoulder = { -20, 0, -40 } }) },
})))
add(rig:clip("Guard_Landing", { frames = 10, wrap = "Once", lag = { Head = 1 } }, {
  { 0, moves.TUCK }, { 2, combine(moves.TOUCH_DOWN, { Body = moves.squash(0.18, -1.5) }) }, { 6, START }, { 10, START },
}))

local dodgeLeft = {
  { 0, START },
  { 4, combine(START, { Body = { 0, 0, 16, move = { 0, 0.6, 0 } }, Head = { 0, 0, -12 }, RightShoulder = { -30, 0, 60 } }) },
  { 8, combine(mirror(START), { Body = { 0, 0, 6, move = { 0, -0.4, 0 } } }) },
  { 10, START },
}
add(rig:clip("Guard_DodgeLeft", { frames = 10, wrap = "Once", lag = { Head = 1 } }, dodgeLeft))
add(rig:clip("Guard_DodgeRight", { frames = 10, wrap = "Once", lag = { Head = 1 } }, moves.mirrored(dodgeLeft)))

-- Too big to roll: he ducks low with a hand on his cap.
local DUCK = combine(moves.CROUCH, {
  Body = moves.squash(0.1, -2.4), Spine = { 35 }, Chest = { 20 }, Head = { -30 },
  RightShoulder = { -150, 0, -10 }, RightElbow = { -120 },
})
add(rig:clip("Guard_Roll", { frames = 18, wrap = "Once", lag = { Head = 1 } }, {
  { 0, START }, { 4, DUCK }, { 12, DUCK }, { 18, START },
}))

-- A burst of speed after a stumble: leaning in, one arm reaching.
local REACH = { Spine = { 20 }, Chest = { 10 }, Head = { -25 }, RightShoulder = { -120, 0, 10 }, RightElbow = { -10 } }
local catchUp = {}
for stride = 0, 1 do
  for _, key in ipairs(moves.stride_keys(12, 1.15, { [0] = REACH, [2] = REACH, [4] = REACH }, moves.GUARD_SCALE)) do
    table.insert(catchUp, { key[1] + stride * 12, key[2], key[3] })
  end
end
add(rig:clip("Guard_CatchUp", { frames = 24, wrap = "Once", lag = { Head = 1 } }, catchUp))

-- When a train takes the runner: he skids to a stop, snatches off his cap and shakes his head.
local CAP_OFF = {
  Chest = { -10 }, Head = { 10 }, RightShoulder = { -60, 0, 30 }, RightElbow = { -100 }, LeftShoulder = { -20, 0, -20 },
  LeftElbow = { -90 },
}
add(rig:clip("Guard_DeathByTrain", { frames = 45, wrap = "Clamp", lag = { Head = 2 } }, {
  { 0, START },
  { 6, combine(symmetric { Body = { -12, move = { 0, -0.6, 0 } }, RightThigh = { -40 }, RightKnee = { 30 } }, { Head = { 15 } }) },
  { 14, CAP_OFF },
  { 22, combine(CAP_OFF, { Head = { 10, -30 } }) },
  { 30, combine(CAP_OFF, { Head = { 10, 30 } }) },
  { 38, combine(CAP_OFF, { Head = { 10, -30 } }) },
  { 45, combine(CAP_OFF, { Head = { 25, 0 } }) },
}))

-- The catch: a lunge and a grab by the hood, lifting her up, then a stern look at the camera. The runner's half of each is
-- caughtLeft or caughtRight, the dog's Dog_CatchLeft or Dog_CatchRight.
local function catch(name, side)
  local lunge = combine(START, { Spine = { 25 }, Chest = { 15 }, RightShoulder = { -130, 0, 10 }, RightElbow = { -10 } })
  local hold = {
    Body = { -5, 0, 0 }, Chest = { -8 }, Head = { -10, 0, 0 }, RightShoulder = { -115, 0, 5 }, RightElbow = { -35 },
    LeftShoulder = { 0, 0, -25 }, LeftElbow = { -110 }, LeftThigh = { -15 }, LeftKnee = { 20 },
  }
  local look = combine(hold, { Head = { -5, -30, 0 } })
  if side == "right" then
    lunge, hold, look = mirror(lunge), mirror(hold), mirror(look)
  end
  add(rig:clip(name, { frames = 40, wrap = "Clamp", lag = { Head = 2 } }, {
    { 0, START }, { 6, lunge }, { 12, hold }, { 26, combine(hold, { Body = moves.squash(-0.04, 0.3) }) }, { 40, look },
  }))
end
catch("Guard_CatchLeft", "left")
catch("Guard_CatchRight", "right")

for _, name in ipairs(moves.GUARD_CLIPS) do
  assert(clips["Enemies/Guard/" .. name], "The guard has no clip '" .. name .. "'.")
end

return resources(clips)
