-- The runner's clips, under the names that the run asks for. All people share the rig, so every character plays these.
-- Frames are at 30 a second; footfalls, thuds and strokes of the spray can fall on the frames that the runner's sounds
-- are tied to.

local mirror, combine, symmetric = skeleton.mirror, skeleton.combine, skeleton.symmetric
local START = moves.STRIDE_START

local clips = {}
local function add(clip)
  local name = clip.name or error("A clip without a name: " .. tostring(clip))
  clips["Characters/Runner/" .. name] = clip
end

-- Running. The three everyday strides differ in size and in what the arms do; the long one looks back at the guard.
add(moves.stride("run", 10, 1))
add(moves.stride("run2", 10, 1.15, { [2] = { Chest = { 12 }, Head = { -20 } } }))
add(moves.stride("run3", 10, 0.9, {
  [0] = { RightShoulder = { -40, 0, 25 }, LeftShoulder = { 35, 0, -25 } },
  [4] = { RightShoulder = { 35, 0, 25 }, LeftShoulder = { -40, 0, -25 } },
}))

local long = {}
for stride = 0, 11 do
  local looking = stride >= 4 and stride <= 6
  local back = looking and { Chest = { 2, -28 }, Head = { -5, -55 } } or nil
  for _, key in ipairs(moves.stride_keys(10, 1, back and { [0] = back, [2] = back, [4] = back })) do
    table.insert(long, { key[1] + stride * 10, key[2] })
  end
end
add(rig:clip("run4_long", { frames = 120, wrap = "Loop", lag = { Head = 2 } }, long))

-- With the super sneakers: long bounding strides, the right foot down first.
add(rig:clip("superRun", { frames = 18, wrap = "Loop", lag = { Head = 1 } }, moves.mirrored(moves.stride_keys(18, 1.3, {
  [2] = { Body = { move = { 0, -0.9, 0 } } },
  [4] = { Body = { move = { 0, 1.6, 0 } } },
}))))

-- From standing at the wall to the first stride: a glance back, a crouch, and off.
add(rig:clip("introRun", { frames = 30, wrap = "Once", lag = { Head = 2 } }, {
  { 0, {} },
  { 6, { Head = { 0, -60 }, Chest = { 0, -20 } } },
  { 12, combine(moves.CROUCH, { Head = { -10, -10 } }) },
  { 18, combine(moves.RUN[3][2], { Body = { move = { 0, 0.8, 0 } }, Spine = { 20 }, Chest = { 12 } }) },
  { 24, mirror(START) },
  { 30, START },
}))

-- Spraying the wall in the menu, shaking the can between strokes. The strokes and shakes begin at the frames that the
-- runner's sounds are tied to.
local STAND = { LeftThigh = { -6, 0, -4 }, RightThigh = { 4, 0, 6 }, Hip = { 0, 8, -3 }, LeftElbow = { -20 } }
local function sprayAt(height, sweep)
  return combine(STAND, {
    Chest = { -height * 0.3, sweep }, Head = { -height * 0.4, sweep * 0.5 },
    RightShoulder = { -75 - height, sweep * 0.4, 10 }, RightElbow = { -15 }, RightHand = { 0, 0, 0 },
    Body = { move = { 0, height > 20 and 0.5 or 0, 0 } },
  })
end
local SHAKE_UP = combine(STAND, { RightShoulder = { -35, 0, 15 }, RightElbow = { -120 }, Head = { 10 } })
local SHAKE_DOWN = combine(STAND, { RightShoulder = { -20, 0, 15 }, RightElbow = { -70 }, Head = { 12 } })
local ADMIRE = combine(STAND, { Chest = { -8, -10 }, Head = { -12, -15, 8 }, LeftShoulder = { 0, 0, -15 }, LeftElbow = { -110 } })
local SCRATCH = combine(STAND, { LeftShoulder = { -60, 0, -70 }, LeftElbow = { -140 }, Head = { 8, 0, -10 } })

local paint = { { 0, STAND } }
local function stroke(from, to, height)
  for frame = from, to, 8 do
    local sweep = (frame - from) % 16 == 0 and -20 or 20
    table.insert(paint, { frame, sprayAt(height, sweep) })
  end
end
local function shake(from, to)
  for frame = from, to, 4 do
    table.insert(paint, { frame, (frame - from) % 8 == 0 and SHAKE_UP or SHAKE_DOWN })
  end
end
stroke(5, 29, 0)
shake(39, 59)
table.insert(paint, { 75, ADMIRE })
table.insert(paint, { 100, ADMIRE })
stroke(114, 150, 40)
shake(165, 185)
stroke(207, 247, 5)
stroke(271, 295, -20)
stroke(304, 312, 10)
shake(322, 342)
table.insert(paint, { 360, ADMIRE })
table.insert(paint, { 400, SCRATCH })
table.insert(paint, { 430, SCRATCH })
table.insert(paint, { 460, combine(STAND, { Head = { 0, 40 }, Chest = { 0, 15 } }) })
table.insert(paint, { 495, STAND })
stroke(518, 534, 0)
add(rig:clip("idlePaint", { frames = 540, wrap = "Loop", lag = { Head = 2 } }, paint))

-- Jumps: wind-up, push, tuck. The hang-time loop pedals slowly at the top.
add(rig:clip("jump", { frames = 15, wrap = "Clamp", lag = { Head = 1 } }, {
  { 0, moves.CROUCH }, { 3, moves.TAKE_OFF }, { 9, moves.TUCK }, { 15, moves.TUCK },
}))
local float = combine(moves.TUCK, { LeftThigh = { -70 }, LeftKnee = { 95 }, RightThigh = { -25 }, RightKnee = { 55 } })
add(rig:clip("hangtime", { frames = 24, wrap = "Loop", lag = { Head = 2 } }, skeleton.stride(24, { { 0, float } })))
add(rig:clip("landing", { frames = 9, wrap = "Once", lag = { Head = 1 } }, {
  { 0, combine(moves.TUCK, { LeftThigh = { -30 }, RightThigh = { -30 }, LeftKnee = { 30 }, RightKnee = { 30 } }) },
  { 1, moves.TOUCH_DOWN }, { 4, combine(START, { Body = moves.squash(-0.04) }) }, { 9, START },
}))

-- Lane changes: push off the far foot, lean into the turn, land on the near one at frame 8, and run on.
local dodgeLeft = {
  { 0, combine(START, { Body = moves.squash(0.06, -0.5), RightThigh = { 20 }, RightKnee = { 30 }, LeftThigh = { -20 } }) },
  {
    4,
    {
      Body = { -2, 0, 14, move = { 0, 1.0, 0 } }, Spine = { 8, 10 }, Head = { -10, 10, -10 },
      RightThigh = { -30, 0, 25 }, RightKnee = { 60 }, LeftThigh = { -10, 0, -5 }, LeftKnee = { 40 },
      RightShoulder = { -20, 0, 55 }, RightElbow = { -40 }, LeftShoulder = { 20, 0, -15 }, LeftElbow = { -90 },
    },
  },
  {
    8,
    {
      Body = { 0, 0, 8, move = { 0, -0.15, 0 }, scale = { 1.08, 0.9, 1.08 } }, Spine = { 10, 6 }, Head = { -14, 4, -6 },
      LeftThigh = { -30 }, LeftKnee = { 45 }, RightThigh = { 10, 0, 15 }, RightKnee = { 50 },
      RightShoulder = { -35, 0, 30 }, RightElbow = { -70 }, LeftShoulder = { 30, 0, -20 }, LeftElbow = { -70 },
    },
  },
  { 12, START },
}
add(rig:clip("dodgeLeft", { frames = 12, wrap = "Once", lag = { Head = 1 } }, dodgeLeft))
add(rig:clip("dodgeRight", { frames = 12, wrap = "Once", lag = { Head = 1 } }, moves.mirrored(dodgeLeft)))

-- A roll under a barrier, as long as the roll itself: drop, tumble forward once round the hip, come up running.
local BALL = symmetric {
  Hip = { move = { 0, -1.6, 0 } }, Spine = { 40 }, Chest = { 30 }, Head = { 20 },
  RightThigh = { -110 }, RightKnee = { 140 }, RightShoulder = { -70, 0, 15 }, RightElbow = { -110 },
}
local function tumbling(angle)
  return combine(BALL, { Hip = { angle, move = { 0, -1.9, 0 } } })
end
add(rig:clip("roll", { frames = 18, wrap = "Once", lag = { Head = 1 } }, {
  { 0, combine(moves.CROUCH, { Body = moves.squash(0.12, -1.4) }) },
  { 3, tumbling(70), "Linear" }, { 7, tumbling(180), "Linear" }, { 11, tumbling(290), "Linear" },
  { 14, combine(moves.CROUCH, { Hip = { 378 } }) },
  { 18, combine(START, { Hip = { 366, -6 } }) },
}))

-- Stumbles. "stumble" and the two corner ones play over the running legs, so they move the upper body only.
local function upper(name, frames, pose)
  add(rig:clip(name, { frames = frames, wrap = "Once", partial = true, lag = { Head = 1 } }, {
    { 0, { Spine = {}, Chest = {}, Head = {}, LeftShoulder = {}, RightShoulder = {}, LeftElbow = {}, RightElbow = {} } },
    { 3, pose },
    { frames, { Spine = {}, Chest = {}, Head = {}, LeftShoulder = {}, RightShoulder = {}, LeftElbow = {}, RightElbow = {} } },
  }))
end
upper("stumble", 15, {
  Spine = { -12 }, Chest = { -14 }, Head = { 18 },
  RightShoulder = { -120, 0, 60 }, RightElbow = { -30 }, LeftShoulder = { -100, 0, -70 }, LeftElbow = { -40 },
})
local cornerLeft = {
  Spine = { 0, 20, -12 }, Chest = { -6, 12, -8 }, Head = { 10, -10, 14 },
  LeftShoulder = { -90, 0, -80 }, LeftElbow = { -50 }, RightShoulder = { 20, 0, 35 }, RightElbow = { -60 },
}
upper("stumbleCornerLeft", 14, cornerLeft)
upper("stumbleCornerRight", 14, mirror(cornerLeft))

-- Knocked sideways by a wall or a train's flank; a bush trips the feet.
local leftSide = {
  { 0, START },
  { 3, combine(START, { Body = { 0, 0, -16, move = { 0.3, 0, 0 } }, Chest = { 0, 15, -12 }, Head = { 0, 0, 20 }, LeftShoulder = { -30, 0, -85 } }) },
  { 8, combine(mirror(START), { Body = { 0, 0, -6 }, RightShoulder = { -20, 0, 50 } }) },
  { 16, START },
}
add(rig:clip("stumbleLeftSide", { frames = 16, wrap = "Once", lag = { Head = 2 } }, leftSide))
add(rig:clip("stumbleRightSide", { frames = 16, wrap = "Once", lag = { Head = 2 } }, moves.mirrored(leftSide)))
add(rig:clip("stumbleMix", { frames = 14, wrap = "Once", lag = { Head = 2 } }, {
  { 0, START },
  { 3, combine(START, { Body = { 18 }, Chest = { 20 }, RightThigh = { 40 }, RightKnee = { 30 }, LeftShoulder = { -90, 0, -30 }, RightShoulder = { -90, 0, 30 } }) },
  { 7, combine(mirror(START), { Body = { 8 } }) },
  { 14, START },
}))

-- Falling after the second stumble, when the guard is already there.
add(rig:clip("stumbleFall", { frames = 24, wrap = "Clamp", lag = { Head = 2 } }, {
  { 0, START },
  { 5, combine(START, { Body = { 35 }, RightShoulder = { -120, 0, 40 }, LeftShoulder = { -120, 0, -40 } }) },
  { 11, symmetric { Body = { 88, move = { 0, 1.3, 0 } }, Head = { -30 }, RightShoulder = { -150, 0, 30 }, RightThigh = { 10 } } },
  { 15, symmetric { Body = { 82, move = { 0, 1.6, 0 } }, Head = { -35 }, RightShoulder = { -150, 0, 35 }, RightKnee = { 40 } } },
  { 24, symmetric { Body = { 88, move = { 0, 1.3, 0 } }, Head = { -20, 20 }, RightShoulder = { -160, 0, 30 }, RightKnee = { 30 } } },
}))

-- Crashes. Each thud falls on the frame that its sound is tied to: bounce 11, upper 2, lower 8.
local ON_BACK = symmetric {
  Body = { -90, move = { 0, 2.1, -6 } }, Head = { 15 }, RightShoulder = { -170, 0, 40 }, RightElbow = { -30 },
  RightThigh = { -20, 0, 10 }, RightKnee = { 30 },
}
local ON_FRONT = symmetric {
  Body = { 90, move = { 0, 1.4, 3 } }, Head = { -40, 0, 0 }, RightShoulder = { -150, 0, 50 }, RightElbow = { -20 },
  RightThigh = { 10 }, RightKnee = { 60 },
}
local SMACK = symmetric {
  Body = { -8, move = { 0, 0, -0.6 }, scale = { 1.08, 0.95, 0.8 } }, Chest = { -20 }, Head = { -25 },
  RightShoulder = { -100, 0, 70 }, RightElbow = { -20 }, RightThigh = { -20 }, RightKnee = { 20 },
}
add(rig:clip("death_bounce", { frames = 30, wrap = "Clamp", lag = { Head = 1 } }, {
  { 0, START }, { 2, SMACK },
  { 7, combine(ON_BACK, { Body = { -55, move = { 0, 3.5, -4 } } }) },
  { 11, ON_BACK },
  { 15, combine(ON_BACK, { Body = { -86, move = { 0, 2.0, -6.5 } } }) },
  { 19, ON_BACK }, { 30, combine(ON_BACK, { Head = { 15, 25 } }) },
}))
add(rig:clip("death_upper", { frames = 24, wrap = "Clamp", lag = { Head = 1 } }, {
  { 0, combine(START, { Head = { -40 }, Chest = { -20 } }) },
  { 2, combine(ON_BACK, { Body = { -80, move = { 0, 1.8, -3 } } }) },
  { 6, combine(ON_BACK, { Body = { -88, move = { 0, 2.2, -5 } } }) },
  { 10, ON_BACK }, { 24, combine(ON_BACK, { Head = { 15, -25 } }) },
}))
add(rig:clip("death_lower", { frames = 30, wrap = "Clamp", lag = { Head = 1 } }, {
  { 0, START },
  { 3, combine(START, { Body = { 30, move = { 0, 1, 1 } }, LeftThigh = { 40 }, RightThigh = { 50 } }) },
  { 8, ON_FRONT },
  { 12, combine(ON_FRONT, { Body = { 84, move = { 0, 2.0, 4 } } }) },
  { 16, ON_FRONT }, { 30, combine(ON_FRONT, { Head = { -30, 20 } }) },
}))

-- Hit by an oncoming train: flung back at the camera, spinning round, and flattened face first against it at frame 13.
local SPLAT = symmetric {
  Body = { 15, 180, 0, move = { 0, 2, 0 }, scale = { 1.12, 1.05, 0.6 } }, Head = { -20 },
  RightShoulder = { -10, 0, 110 }, RightElbow = { -10 }, RightThigh = { -10, 0, 30 }, RightKnee = { 10 },
}
add(rig:clip("death_movingTrain", { frames = 30, wrap = "Clamp", lag = { Head = 1 } }, {
  { 0, SMACK },
  { 6, combine(SPLAT, { Body = { -60, 90, 0, move = { 0, 5, 0 }, scale = { 1, 1, 1 } } }) },
  { 12, combine(SPLAT, { Body = { 5, 170, 0, move = { 0, 3, 0 }, scale = { 1, 1, 1 } } }) },
  { 13, SPLAT },
  { 22, combine(SPLAT, { Body = { 15, 180, 0, move = { 0, 0.5, 0 } } }) },
  { 30, combine(SPLAT, { Body = { 12, 180, 0, move = { 0, -1.5, 0 } } }) },
}))

-- Held out in front while the magnet pulls coins in; it lies over whatever runs beneath.
add(rig:clip("hold_magnet", { frames = 20, wrap = "Loop", partial = true }, {
  { 0, { RightShoulder = { -85, 0, 8 }, RightElbow = { -15 }, RightHand = { 0, 0, 0 } } },
  { 10, { RightShoulder = { -80, 0, 12 }, RightElbow = { -25 }, RightHand = { 10, 0, 0 } } },
}))

-- Grabbed by the guard at the end of a run: lifted by the hood, feet kicking. The left one is for a catch from the left.
local function caught(name, pose)
  add(rig:clip(name, { frames = 40, wrap = "Clamp", lag = { Head = 2 } }, {
    { 0, START },
    { 6, combine(pose, { Body = { move = { 0, 1.5, -1 } } }) },
    { 14, combine(pose, { LeftKnee = { 80 }, RightKnee = { 20 } }) },
    { 22, combine(pose, { LeftKnee = { 20 }, RightKnee = { 80 } }) },
    { 40, combine(pose, { Head = { 25, 0, 0 } }) },
  }))
end
local hanging = {
  Body = { -8, 0, 0, move = { 0, 2.5, -1.5 } }, Spine = { -6 }, Head = { 12, -20 },
  RightShoulder = { -20, 0, 40 }, RightElbow = { -90 }, LeftShoulder = { -20, 0, -40 }, LeftElbow = { -90 },
  LeftThigh = { -20 }, LeftKnee = { 40 }, RightThigh = { 10 }, RightKnee = { 40 }, LeftFoot = { 40 }, RightFoot = { 40 },
}
caught("caughtLeft", combine(hanging, { Body = { -8, -25, 6, move = { 0, 2.5, -1.5 } } }))
caught("caughtRight", combine(hanging, { Body = { -8, 25, -6, move = { 0, 2.5, -1.5 } }, Head = { 12, 20 } }))

for _, name in ipairs(moves.RUNNER_CLIPS) do
  assert(clips["Characters/Runner/" .. name], "The runner has no clip '" .. name .. "'.")
end

return resources(clips)
