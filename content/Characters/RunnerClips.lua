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
    table.insert(long, { key[1] + stride * 10, key[2], key[3] })
  end
end
add(rig:clip("run4_long", { frames = 120, wrap = "Loop", lag = { Head = 2 } }, long))

-- With the super sneakers: long bounding strides, the right foot down first, high in the air between them.
add(rig:clip("superRun", { frames = 18, wrap = "Loop", lag = { Head = 1 } }, moves.mirrored(moves.stride_keys(18, 1.3, {
  [4] = { Body = { move = { 0, 1.6, 0 } } },
}))))

-- From standing at the wall to the first stride: a glance back, a crouch, and off.
add(rig:clip("introRun", { frames = 30, wrap = "Once", lag = { Head = 2 } }, {
  { 0, {} },
  { 6, { Head = { 0, -60 }, Chest = { 0, -20 } } },
  { 12, combine(moves.CROUCH, { Head = { -10, -10 } }) },
  { 18, combine(moves.RUN[6][2], { Body = { move = { 0, 0.8, 0 } }, Spine = { 20 }, Chest = { 12 } }) },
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
local UPPER_REST = { Spine = {}, Chest = {}, Head = {}, LeftShoulder = {}, RightShoulder = {}, LeftElbow = {}, RightElbow = {} }
local function upper_keys(name, frames, keys)
  local all = { { 0, UPPER_REST } }
  for _, key in ipairs(keys) do
    all[#all + 1] = key
  end
  all[#all + 1] = { frames, UPPER_REST }
  add(rig:clip(name, { frames = frames, wrap = "Once", partial = true, lag = { Head = 1 } }, all))
end
local function upper(name, frames, pose)
  upper_keys(name, frames, { { 3, pose } })
end
-- A trip: the toe catches, so the body pitches forward over the running legs at once, the arms fly out in front to
-- catch a fall that never comes, and she rights herself. The head stays up, on the track ahead.
upper_keys("stumble", 15, {
  { 2, {
    Spine = { 30 }, Chest = { 20 }, Head = { -30 },
    RightShoulder = { -70, 0, 30 }, RightElbow = { -15 }, LeftShoulder = { -60, 0, -35 }, LeftElbow = { -20 },
  } },
  { 5, {
    Spine = { 38, 6 }, Chest = { 26, 4 }, Head = { -40 },
    RightShoulder = { -115, 0, 50 }, RightElbow = { -25 }, LeftShoulder = { -45, 0, -25 }, LeftElbow = { -45 },
  } },
  { 10, {
    Spine = { 10, -4 }, Chest = { 6 }, Head = { -8 },
    RightShoulder = { 15, 0, 30 }, RightElbow = { -40 }, LeftShoulder = { -30, 0, -40 }, LeftElbow = { -30 },
  } },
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
local ON_FRONT = symmetric {
  Body = { 90, move = { 0, 1.4, 3 } }, Head = { -40, 0, 0 }, RightShoulder = { -150, 0, 50 }, RightElbow = { -20 },
  RightThigh = { 10 }, RightKnee = { 60 },
}
local SMACK = symmetric {
  Body = { -8, move = { 0, 0, -0.6 }, scale = { 1.08, 0.95, 0.8 } }, Chest = { -20 }, Head = { -25 },
  RightShoulder = { -100, 0, 70 }, RightElbow = { -20 }, RightThigh = { -20 }, RightKnee = { 20 },
}
-- Knocked back off the obstacle and over onto her side, across the lane, so that the camera behind sees a crash and not
-- a face upside down at the bottom of the screen.
local ON_SIDE = combine(symmetric { RightThigh = { -35, 0, 5 }, RightKnee = { 55 } }, {
  Body = { -10, 15, 84, move = { 3.5, 1.5, -2.5 } }, Head = { 10, 0, -20 },
  RightShoulder = { -160, 0, 30 }, RightElbow = { -40 }, LeftShoulder = { -30, 0, -20 }, LeftElbow = { -60 },
})
add(rig:clip("death_bounce", { frames = 30, wrap = "Clamp", lag = { Head = 1 } }, {
  { 0, START }, { 2, SMACK },
  { 7, combine(ON_SIDE, { Body = { -35, 5, 45, move = { 1.5, 3.5, -2.5 } } }) },
  { 11, ON_SIDE },
  { 15, combine(ON_SIDE, { Body = { -12, 15, 78, move = { 3.2, 2.4, -2.8 } } }) },
  { 19, ON_SIDE }, { 30, combine(ON_SIDE, { Head = { 15, 0, -30 } }) },
}))
-- A bar that she should have rolled under catches her head and chest: thrown back, she twists over onto her side.
add(rig:clip("death_upper", { frames = 24, wrap = "Clamp", lag = { Head = 1 } }, {
  { 0, combine(START, { Head = { -40 }, Chest = { -20 } }) },
  { 2, combine(ON_SIDE, { Body = { -25, 10, 74, move = { 2.6, 1.4, -3 } } }) },
  { 6, combine(ON_SIDE, { Body = { -12, 15, 78, move = { 3.2, 2.2, -2.8 } } }) },
  { 10, ON_SIDE }, { 24, combine(ON_SIDE, { Head = { 15, 0, -30 } }) },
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

-- Flying with the jetpack or a head start: leaning well into the wind, so that the camera behind sees a flier and not
-- a runner standing in the air; hands on the straps, legs trailing and kicking slowly.
local STRAPS = symmetric { RightShoulder = { -35, 0, 20 }, RightElbow = { -115 }, RightHand = { 0, 0, -20 } }
local FLY = combine(STRAPS, {
  Body = { 38, move = { 0, 0.4, 0 } }, Spine = { -8 }, Chest = { -6 }, Head = { -32 },
  LeftThigh = { 12 }, LeftKnee = { 40 }, LeftFoot = { 30 }, RightThigh = { 22 }, RightKnee = { 25 }, RightFoot = { 30 },
})
local FLY_KICK = combine(FLY, {
  Body = { 36, move = { 0, 0.9, 0 } }, LeftThigh = { 24 }, LeftKnee = { 22 }, RightThigh = { 8 }, RightKnee = { 48 },
})
add(rig:clip("jetpackFly", { frames = 30, wrap = "Loop", lag = { Head = 2, LeftKnee = 2, RightKnee = 2 } }, {
  { 0, FLY }, { 15, FLY_KICK },
}))
-- A bank round to the side, the legs swinging out wide, and level again.
local bankLeft = {
  { 0, FLY },
  { 4, combine(FLY, { Body = { 35, -12, 30, move = { 0, 0.3, 0 } }, Head = { -30, 15, -15 }, LeftThigh = { 10, 0, -25 }, RightThigh = { 25, 0, -10 } }) },
  { 8, combine(FLY, { Body = { 37, -4, 12 }, Head = { -32, 5, -5 } }) },
  { 12, FLY },
}
add(rig:clip("jetpackDodgeLeft", { frames = 12, wrap = "Once", lag = { Head = 1 } }, bankLeft))
add(rig:clip("jetpackDodgeRight", { frames = 12, wrap = "Once", lag = { Head = 1 } }, moves.mirrored(bankLeft)))
-- A turbo: a crouch against the thrust, then stretched out flat with a fist ahead, like a rocket.
local ROCKET = {
  Body = { 70, move = { 0, 2.0, 0 } }, Spine = { -10 }, Chest = { -10 }, Head = { -45 },
  RightShoulder = { -175, 0, 5 }, RightElbow = { -5 }, LeftShoulder = { -20, 0, -25 }, LeftElbow = { -100 },
  LeftThigh = { 10 }, LeftKnee = { 10 }, RightThigh = { 15 }, RightKnee = { 15 }, LeftFoot = { 40 }, RightFoot = { 40 },
}
add(rig:clip("jetpackTurbo1", { frames = 30, wrap = "Once", lag = { Head = 2 } }, {
  { 0, FLY },
  { 5, combine(STRAPS, { Body = { 10, move = { 0, -0.3, 0 } }, Spine = { 20 }, Chest = { 15 }, LeftThigh = { -60 }, LeftKnee = { 100 }, RightThigh = { -60 }, RightKnee = { 100 } }) },
  { 10, ROCKET }, { 24, ROCKET }, { 30, FLY },
}))
-- The second turbo spins once round the line of flight on the way.
add(rig:clip("jetpackTurbo2", { frames = 36, wrap = "Once", lag = { Head = 2 } }, {
  { 0, FLY },
  { 5, combine(STRAPS, { Body = { 10, move = { 0, -0.3, 0 } }, Spine = { 20 }, LeftThigh = { -60 }, LeftKnee = { 100 }, RightThigh = { -60 }, RightKnee = { 100 } }) },
  { 10, ROCKET },
  { 16, combine(ROCKET, { Body = { 70, 0, 180, move = { 0, 2.0, 0 } } }), "Linear" },
  { 22, combine(ROCKET, { Body = { 70, 0, 360, move = { 0, 2.0, 0 } } }) },
  { 30, ROCKET }, { 36, FLY },
}))

-- On the pogo stick: feet on the pegs, both hands on the grips at the chest, knees taking each bounce.
local GRIPS = symmetric { RightShoulder = { -40, 0, -12 }, RightElbow = { -95 }, RightHand = { 0, 0, 15 } }
local POGO_DOWN = combine(GRIPS, symmetric {
  Body = moves.squash(0.1, -1.6), Hip = { 15 }, Spine = { 10 }, Head = { -15 },
  RightThigh = { -50, 0, 6 }, RightKnee = { 80 }, RightFoot = { -30 },
})
local POGO_UP = combine(GRIPS, symmetric {
  Body = { move = { 0, 0.6, 0 }, scale = { 0.95, 1.08, 0.95 } }, Spine = { -4 }, Head = { -6 },
  RightThigh = { -8, 0, 4 }, RightKnee = { 10 }, RightFoot = { 30 },
})
local POGO_TOP = combine(GRIPS, symmetric {
  Body = { move = { 0, 0.9, 0 } }, Hip = { 4 }, RightThigh = { -25, 0, 8 }, RightKnee = { 45 }, RightFoot = { 10 },
})
add(rig:clip("pogoBounce", { frames = 24, wrap = "Loop", lag = { Head = 2 } }, {
  { 0, POGO_DOWN }, { 6, POGO_UP }, { 12, POGO_TOP }, { 18, POGO_UP },
}))
-- The trick at the top of a bounce: the legs kick out to both sides and one hand lets go to wave.
add(rig:clip("pogoHangtime", { frames = 30, wrap = "Clamp", lag = { Head = 2 } }, {
  { 0, POGO_TOP },
  { 8, combine(POGO_TOP, {
    Body = { -6, move = { 0, 1.2, 0 } }, Head = { 10 },
    LeftThigh = { -20, 0, -55 }, LeftKnee = { 10 }, RightThigh = { -20, 0, 55 }, RightKnee = { 10 },
    RightShoulder = { -150, 0, 60 }, RightElbow = { -20 },
  }) },
  { 14, combine(POGO_TOP, { LeftThigh = { -20, 0, -50 }, RightThigh = { -20, 0, 50 }, RightShoulder = { -160, 0, 40 }, RightElbow = { -40 } }) },
  { 22, POGO_TOP }, { 30, POGO_UP },
}))
local pogoLeft = {
  { 0, POGO_TOP },
  { 5, combine(POGO_TOP, { Body = { 0, 0, 22, move = { 0, 0.8, 0 } }, Head = { -6, 0, -14 }, LeftThigh = { -30, 0, -20 } }) },
  { 12, POGO_TOP },
}
add(rig:clip("pogoDodgeLeft", { frames = 12, wrap = "Once", lag = { Head = 1 } }, pogoLeft))
add(rig:clip("pogoDodgeRight", { frames = 12, wrap = "Once", lag = { Head = 1 } }, moves.mirrored(pogoLeft)))

-- On a board the runner stands side on, left foot ahead, knees soft, looking down the track over the left shoulder.
local STANCE = {
  Body = { 0, 75, 0, move = { 0, -0.5, 0 } }, Hip = { 6 }, Spine = { 8, -20 }, Chest = { 4, -25 }, Head = { -8, -30 },
  LeftThigh = { -28, 0, -18 }, LeftKnee = { 40 }, LeftFoot = { -10 }, RightThigh = { -22, 0, 18 }, RightKnee = { 38 },
  RightFoot = { -12 }, LeftShoulder = { -20, 0, -45 }, LeftElbow = { -30 }, RightShoulder = { 15, 0, 40 }, RightElbow = { -40 },
}
local STANCE_LOW = combine(STANCE, {
  Body = { 0, 75, 0, move = { 0, -1.0, 0 } }, LeftKnee = { 55 }, RightKnee = { 52 }, LeftThigh = { -36, 0, -18 },
  RightThigh = { -30, 0, 18 }, LeftShoulder = { -25, 0, -55 },
})
add(rig:clip("h_run", { frames = 40, wrap = "Loop", lag = { Head = 3, LeftShoulder = 2, RightShoulder = 2 } }, {
  { 0, STANCE }, { 20, STANCE_LOW },
}))
local CROUCH_BOARD = combine(STANCE, {
  Body = { 0, 75, 0, move = { 0, -2.2, 0 }, scale = { 1.05, 0.92, 1.05 } }, Spine = { 22, -20 }, Head = { -20, -30 },
  LeftThigh = { -70, 0, -18 }, LeftKnee = { 100 }, RightThigh = { -65, 0, 18 }, RightKnee = { 95 },
  LeftShoulder = { 30, 0, -30 }, RightShoulder = { 40, 0, 30 },
})
local BOARD_AIR = combine(STANCE, {
  Body = { 0, 75, 0, move = { 0, 0.4, 0 } }, LeftThigh = { -80, 0, -14 }, LeftKnee = { 110 }, RightThigh = { -75, 0, 14 },
  RightKnee = { 105 }, LeftShoulder = { -60, 0, -70 }, RightShoulder = { -40, 0, 70 }, RightElbow = { -20 },
})
-- An ollie: down, pop, knees up under the chest.
add(rig:clip("h_jump", { frames = 14, wrap = "Clamp", lag = { Head = 1 } }, {
  { 0, CROUCH_BOARD }, { 4, combine(STANCE, { Body = { 0, 75, 0, move = { 0, 0.8, 0 } } }) }, { 10, BOARD_AIR }, { 14, BOARD_AIR },
}))
-- In the air, the back hand reaches down to grab the board's edge.
local GRAB = combine(BOARD_AIR, {
  Spine = { 28, -10 }, Chest = { 14, -10 }, RightShoulder = { 40, 0, 10 }, RightElbow = { -20 }, RightHand = { 20 },
})
add(rig:clip("h_hangtime", { frames = 30, wrap = "Loop", lag = { Head = 2 } }, {
  { 0, GRAB }, { 15, combine(GRAB, { Body = { 0, 80, -4, move = { 0, 0.5, 0 } }, LeftShoulder = { -80, 0, -80 } }) },
}))
add(rig:clip("h_landing", { frames = 10, wrap = "Once", lag = { Head = 1 } }, {
  { 0, BOARD_AIR }, { 2, CROUCH_BOARD }, { 10, STANCE },
}))
-- Ducking under a barrier: down flat over the board with both arms along it.
add(rig:clip("h_roll", { frames = 20, wrap = "Once", lag = { Head = 1 } }, {
  { 0, STANCE },
  { 4, combine(CROUCH_BOARD, { Body = { 0, 75, 0, move = { 0, -3.2, 0 } }, Spine = { 40, -20 }, Chest = { 25, -20 }, LeftShoulder = { 60, 0, -20 }, RightShoulder = { 70, 0, 20 } }) },
  { 14, combine(CROUCH_BOARD, { Body = { 0, 75, 0, move = { 0, -3.0, 0 } }, Spine = { 38, -20 } }) },
  { 20, STANCE },
}))
-- Carving into a lane change: toes or heels, the trunk over the edge.
local carveLeft = {
  { 0, STANCE },
  { 4, combine(STANCE_LOW, { Body = { 0, 75, 0, move = { 0, -0.9, 0 } }, Figure = { 0, 0, 18 }, Spine = { 14, -28 }, LeftShoulder = { -50, 0, -70 } }) },
  { 12, STANCE },
}
add(rig:clip("h_dodgeLeft", { frames = 12, wrap = "Once", lag = { Head = 1 } }, carveLeft))
add(rig:clip("h_dodgeRight", { frames = 12, wrap = "Once", lag = { Head = 1 } }, {
  { 0, STANCE },
  { 4, combine(STANCE_LOW, { Body = { 0, 75, 0, move = { 0, -0.9, 0 } }, Figure = { 0, 0, -18 }, Spine = { 2, -12 }, RightShoulder = { -30, 0, 80 } }) },
  { 12, STANCE },
}))
-- Grinding a train's roof: low and wide, arms out, the board scraping sideways.
local GRIND_BOARD = combine(STANCE_LOW, {
  Body = { 0, 85, 0, move = { 0, -1.2, 0 } }, LeftShoulder = { -10, 0, -85 }, LeftElbow = { -10 }, RightShoulder = { -10, 0, 85 },
  RightElbow = { -10 }, Head = { -6, -40 },
})
add(rig:clip("h_Grind1", { frames = 20, wrap = "Loop", lag = { Head = 2, LeftShoulder = 2, RightShoulder = 2 } }, {
  { 0, GRIND_BOARD }, { 10, combine(GRIND_BOARD, { Figure = { 0, 0, 4 }, LeftShoulder = { -20, 0, -75 }, RightShoulder = { 0, 0, 95 } }) },
}))
add(rig:clip("h_Grind1_land", { frames = 8, wrap = "Once", lag = { Head = 1 } }, {
  { 0, BOARD_AIR }, { 2, combine(CROUCH_BOARD, { Body = { 0, 85, 0, move = { 0, -2.4, 0 } } }) }, { 8, GRIND_BOARD },
}))
-- Hopping on: a skip from the running stride onto the deck, turning side on in the air.
add(rig:clip("h_getOn", { frames = 12, wrap = "Once", lag = { Head = 1 } }, {
  { 0, START },
  { 4, combine(moves.TAKE_OFF, { Body = { 0, 35, 0, move = { 0, 1.4, 0 } } }) },
  { 8, combine(BOARD_AIR, { Body = { 0, 70, 0, move = { 0, 0.8, 0 } } }) },
  { 12, STANCE },
}))

-- The board's halves of those moves, on the board's own player: it wobbles as it hovers, pops nose up for an ollie
-- and flips under the feet, dips as it lands, and banks into a carve.
-- Each has the name of the rider's half that it goes with.
local function board(name, frames, wrap, keys)
  local clip = motion.clip(name, { frames = frames, wrap = wrap }, { motion.turn("", keys.turn), motion.move("", keys.move) })
  clips["Characters/Board/" .. name] = clip
end
board("h_idle", 40, "Loop", {
  turn = { { 0, { 0, 0, 0 } }, { 10, { 1.5, 0, 2 } }, { 20, { 0, 0, 0 } }, { 30, { -1.5, 0, -2 } } },
  move = { { 0, { 0, 0, 0 } }, { 20, { 0, 0.25, 0 } } },
})
board("h_run", 40, "Loop", {
  turn = { { 0, { 0, 0, 3 } }, { 20, { 0, 0, -3 } } },
  move = { { 0, { 0, 0, 0 } }, { 20, { 0, -0.3, 0 } } },
})
board("h_jump", 14, "Clamp", {
  turn = { { 0, { 0, 0, 0 } }, { 3, { -25, 0, 0 } }, { 6, { -8, 0, 180 }, "Linear" }, { 10, { 0, 0, 360 } }, { 14, { 0, 0, 360 } } },
  move = { { 0, { 0, -0.4, 0 } }, { 4, { 0, 0.6, 0 } }, { 14, { 0, 0.4, 0 } } },
})
board("h_hangtime", 30, "Loop", {
  turn = { { 0, { 0, 0, 0 } }, { 15, { 4, 8, 0 } } },
  move = { { 0, { 0, 0.4, 0 } }, { 15, { 0, 0.5, 0 } } },
})
board("h_landing", 10, "Once", {
  turn = { { 0, { 6, 0, 0 } }, { 2, { -3, 0, 0 } }, { 10, { 0, 0, 0 } } },
  move = { { 0, { 0, 0.4, 0 } }, { 2, { 0, -0.8, 0 } }, { 10, { 0, 0, 0 } } },
})
board("h_roll", 20, "Once", {
  turn = { { 0, { 0, 0, 0 } }, { 4, { 4, 0, 0 } }, { 14, { 4, 0, 0 } }, { 20, { 0, 0, 0 } } },
  move = { { 0, { 0, 0, 0 } }, { 4, { 0, -1.0, 0 } }, { 14, { 0, -1.0, 0 } }, { 20, { 0, 0, 0 } } },
})
board("h_dodgeLeft", 12, "Once", {
  turn = { { 0, { 0, 0, 0 } }, { 4, { 0, -10, 20 } }, { 12, { 0, 0, 0 } } },
  move = { { 0, { 0, 0, 0 } }, { 4, { 0, -0.3, 0 } }, { 12, { 0, 0, 0 } } },
})
board("h_dodgeRight", 12, "Once", {
  turn = { { 0, { 0, 0, 0 } }, { 4, { 0, 10, -20 } }, { 12, { 0, 0, 0 } } },
  move = { { 0, { 0, 0, 0 } }, { 4, { 0, -0.3, 0 } }, { 12, { 0, 0, 0 } } },
})
board("h_Grind1", 20, "Loop", {
  turn = { { 0, { 0, 12, 2 } }, { 10, { 0, 14, -2 } } },
  move = { { 0, { 0, -0.6, 0 } }, { 10, { 0, -0.7, 0 } } },
})
board("h_Grind1_land", 8, "Once", {
  turn = { { 0, { 0, 0, 0 } }, { 2, { 3, 12, 0 } }, { 8, { 0, 12, 2 } } },
  move = { { 0, { 0, 0.4, 0 } }, { 2, { 0, -1.0, 0 } }, { 8, { 0, -0.6, 0 } } },
})
board("h_getOn", 12, "Once", {
  turn = { { 0, { 0, 0, 0 } }, { 6, { -6, 0, 0 } }, { 12, { 0, 0, 0 } } },
  move = { { 0, { 0, -0.8, 0 } }, { 6, { 0, 0.4, 0 } }, { 12, { 0, 0, 0 } } },
})

-- Routes and rails. One grind serves rails and walls alike: a sideways slide on the soles, arms out for balance.
local RAIL = {
  Body = { 0, 80, 0, move = { 0, -0.6, 0 } }, Spine = { 10, -25 }, Chest = { 0, -25 }, Head = { -10, -35 },
  LeftThigh = { -30, 0, -15 }, LeftKnee = { 45 }, RightThigh = { -25, 0, 15 }, RightKnee = { 40 },
  LeftShoulder = { -10, 0, -80 }, LeftElbow = { -15 }, RightShoulder = { -10, 0, 80 }, RightElbow = { -15 },
}
add(rig:clip("grind", { frames = 24, wrap = "Loop", lag = { Head = 2, LeftShoulder = 2, RightShoulder = 2 } }, {
  { 0, RAIL },
  { 12, combine(RAIL, { Figure = { 0, 0, 5 }, LeftShoulder = { -25, 0, -65 }, RightShoulder = { 5, 0, 95 } }) },
}))
-- Into a route: a big leap, arms thrown up.
add(rig:clip("routeEnter", { frames = 18, wrap = "Clamp", lag = { Head = 1 } }, {
  { 0, moves.CROUCH },
  { 4, combine(moves.TAKE_OFF, { RightShoulder = { -170, 0, 30 }, LeftShoulder = { -170, 0, -30 } }) },
  { 12, combine(moves.TUCK, { RightShoulder = { -150, 0, 60 }, LeftShoulder = { -150, 0, -60 } }) },
  { 18, moves.TUCK },
}))
add(rig:clip("routeExit", { frames = 14, wrap = "Once", lag = { Head = 1 } }, {
  { 0, moves.TUCK }, { 4, moves.TOUCH_DOWN }, { 10, combine(START, { Body = moves.squash(-0.04) }) }, { 14, START },
}))
-- Off a route into the air: a front somersault, tucked tight, opening out before the apex.
add(rig:clip("bigAirTrick", { frames = 24, wrap = "Clamp", lag = { Head = 1 } }, {
  { 0, moves.TAKE_OFF },
  { 5, combine(moves.TUCK, { Hip = { 90 }, Spine = { 30 }, RightShoulder = { 40, 0, 20 }, LeftShoulder = { 40, 0, -20 } }), "Linear" },
  { 10, combine(moves.TUCK, { Hip = { 200 }, Spine = { 30 }, RightShoulder = { 40, 0, 20 }, LeftShoulder = { 40, 0, -20 } }), "Linear" },
  { 16, combine(moves.TUCK, { Hip = { 330 } }) },
  { 24, combine(moves.TUCK, { Hip = { 360 } }) },
}))
-- A route well ridden: a fist pump on the run.
add(rig:clip("routeCelebrate", { frames = 20, wrap = "Once", lag = { Head = 1 } }, {
  { 0, START },
  { 5, combine(START, { RightShoulder = { -170, 0, 20 }, RightElbow = { -60 }, Head = { -25, 0, 10 }, Chest = { -10 } }) },
  { 10, combine(START, { RightShoulder = { -160, 0, 25 }, RightElbow = { -120 }, Head = { -20 } }) },
  { 14, combine(START, { RightShoulder = { -170, 0, 20 }, RightElbow = { -60 }, Head = { -25, 0, 10 } }) },
  { 20, START },
}))

for _, name in ipairs(moves.RUNNER_CLIPS) do
  assert(clips["Characters/Runner/" .. name], "The runner has no clip '" .. name .. "'.")
end

return resources(clips)
