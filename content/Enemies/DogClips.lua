-- The dog's clips on its own skeleton (kit/dog.lua), at 30 frames a second: a gallop, its copies of the runner's moves,
-- and its part in the catch.

local combine, mirror = skeleton.combine, skeleton.mirror

local clips = {}
local function add(name, options, keys)
  options.lag = options.lag or { Head = 1, Tail = 1, TailTip = 2, LeftEar = 2, RightEar = 2 }
  clips["Enemies/Dog/" .. name] = dog:clip(name, options, keys)
end

-- Stretched out, all four legs reaching; and gathered, the back legs passing the front ones under the body.
local STRETCH = {
  Body = { move = { 0, 0.5, 0 } }, Hips = { 4 }, Chest = { -6 }, Neck = { 8 }, Head = { -8 }, Tail = { 40 },
  LeftFrontLeg = { -45 }, RightFrontLeg = { -30 }, LeftFrontKnee = { 10 }, RightFrontKnee = { 15 },
  LeftBackLeg = { 45 }, RightBackLeg = { 35 }, LeftBackKnee = { -10 }, RightBackKnee = { -20 },
  LeftEar = { 30 }, RightEar = { 30 },
}
local GATHER = {
  Body = { move = { 0, -0.3, 0 }, scale = { 1, 0.95, 0.92 } }, Hips = { -10 }, Chest = { 12 }, Neck = { -6 }, Head = { 6 },
  Tail = { 60 }, LeftFrontLeg = { 40 }, RightFrontLeg = { 30 }, LeftFrontKnee = { 45 }, RightFrontKnee = { 40 },
  LeftBackLeg = { -45 }, RightBackLeg = { -35 }, LeftBackKnee = { -30 }, RightBackKnee = { -25 },
  LeftEar = { -10 }, RightEar = { -10 },
}
-- The gallop: the front paws land together and are swept back under the chest as fast as the ground passes (about 3.7
-- units a frame, as under the runner), then the hind paws under the hips half a stride later, and it flies stretched
-- out in between. A straight leg is longest upright, so the body rises over each planted pair and dips as it lands.
-- The legs' angles allow for the tilt of the chest and hips in the poses, so that each pair sweeps evenly about
-- the vertical.
local function legs(front, back, knees)
  return {
    LeftFrontLeg = { front }, RightFrontLeg = { front + 5 }, LeftBackLeg = { back }, RightBackLeg = { back + 5 },
    LeftFrontKnee = { knees and knees[1] or 0 }, RightFrontKnee = { knees and knees[1] or 0 },
    LeftBackKnee = { knees and knees[2] or 0 }, RightBackKnee = { knees and knees[2] or 0 },
  }
end
local function body(lift, pose)
  return combine(pose, { Body = { move = { 0, lift, 0 }, scale = pose.Body and pose.Body.scale } })
end
add("Dog_Run", { frames = 8, wrap = "Loop" }, {
  { 0, combine(body(-0.38, STRETCH), legs(-36, 10, { 0, -40 })), "Linear" },
  { 0.4, combine(body(0, STRETCH), legs(-6, 0, { 0, -45 })), "Linear" },
  { 0.8, combine(body(0.1, STRETCH), legs(24, -10, { 0, -30 })) },
  { 2, combine(body(-0.1, GATHER), legs(45, -30, { 60, -10 })) },
  { 4, combine(body(-0.38, GATHER), legs(-5, -26, { 70, 0 })), "Linear" },
  { 4.4, combine(body(0, GATHER), legs(-20, 4, { 40, 0 })), "Linear" },
  { 4.8, combine(body(-0.38, GATHER), legs(-35, 34, { 20, 0 })) },
  { 6, combine(body(0.5, STRETCH), legs(-45, 45, { 10, -10 })) },
})

-- Barking at the runner with its front paws bouncing, then away.
local BARK = combine(GATHER, { Body = { -12, move = { 0, 0.4, 0 } }, Neck = { -25 }, Head = { -15 }, Tail = { 20, 0, 20 } })
add("Dog_Intro", { frames = 36, wrap = "Once" }, {
  { 0, {} }, { 5, BARK }, { 9, {} }, { 14, BARK }, { 18, {} }, { 23, BARK }, { 30, GATHER }, { 36, STRETCH },
})

-- Like the guard's, the whole leap down to the gallop, which is queued behind it.
add("Dog_Jump", { frames = 20, wrap = "Once" }, {
  { 0, combine(GATHER, { Body = { -15, move = { 0, -0.6, 0 } } }) },
  { 4, combine(STRETCH, { Body = { -20, move = { 0, 1.5, 0 } } }) },
  { 12, combine(STRETCH, { Body = { -5, move = { 0, 2, 0 } }, LeftFrontKnee = { 80 }, RightFrontKnee = { 80 } }) },
  { 16, combine(GATHER, { Body = { 10, move = { 0, -0.8, 0 }, scale = { 1.1, 0.85, 1 } } }) },
  { 20, STRETCH },
})
add("Dog_Hangtime", { frames = 16, wrap = "Loop" }, {
  { 0, combine(STRETCH, { Body = { move = { 0, 2, 0 } }, LeftFrontKnee = { 80 }, RightFrontKnee = { 80 } }) },
  { 8, combine(STRETCH, { Body = { 4, move = { 0, 2, 0 } }, LeftFrontKnee = { 60 }, RightFrontKnee = { 70 }, Tail = { 20 } }) },
})
add("Dog_Landing", { frames = 8, wrap = "Once" }, {
  { 0, STRETCH }, { 2, combine(GATHER, { Body = { 10, move = { 0, -0.8, 0 }, scale = { 1.1, 0.85, 1 } } }) }, { 8, STRETCH },
})

local dodgeLeft = {
  { 0, STRETCH },
  { 4, combine(GATHER, { Body = { 0, -25, 14, move = { 0, 0.6, 0 } }, Head = { 0, -20 }, Tail = { 40, 30 } }) },
  { 10, STRETCH },
}
add("Dog_DodgeLeft", { frames = 10, wrap = "Once" }, dodgeLeft)
local dodgeRight = {}
for i, key in ipairs(dodgeLeft) do
  dodgeRight[i] = { key[1], mirror(key[2]) }
end
add("Dog_DodgeRight", { frames = 10, wrap = "Once" }, dodgeRight)

-- Flattened to slip under the barrier, ears back.
local LOW = combine(STRETCH, {
  Body = { move = { 0, -1.7, 0 } }, LeftFrontLeg = { -70 }, RightFrontLeg = { -65 }, LeftBackLeg = { 70 },
  RightBackLeg = { 65 }, Neck = { 30 }, Head = { -20 }, LeftEar = { 60 }, RightEar = { 60 }, Tail = { 80 },
})
add("Dog_Roll", { frames = 14, wrap = "Once" }, { { 0, STRETCH }, { 3, LOW }, { 10, LOW }, { 14, STRETCH } })

-- Skidding to a halt when the train comes, then cowering with its tail down.
local COWER = {
  Body = { move = { 0, -1, 0 } }, Hips = { 20 }, Chest = { -10 }, Neck = { 25 }, Head = { 10 }, Tail = { 150 },
  LeftBackLeg = { -60 }, RightBackLeg = { -60 }, LeftBackKnee = { -60 }, RightBackKnee = { -60 }, LeftEar = { 70 }, RightEar = { 70 },
}
add("Dog_DeathByTrain", { frames = 36, wrap = "Clamp" }, {
  { 0, STRETCH }, { 5, combine(GATHER, { Body = { 15 }, LeftFrontLeg = { -60 }, RightFrontLeg = { -60 } }) },
  { 14, COWER }, { 24, combine(COWER, { Head = { 10, -15 } }) }, { 36, combine(COWER, { Head = { 15, 15 } }) },
})

-- Jumping up at the caught runner, then sitting proudly and wagging.
local function catch(name, turn)
  local up = combine(GATHER, { Body = { -40, turn, 0, move = { 0, 1, 0 } }, Neck = { -20 }, LeftFrontKnee = { 90 }, RightFrontKnee = { 90 } })
  local sit = {
    Body = { 0, turn, 0 }, Hips = { -35, 0, 0, move = { 0, -2.0, 0.6 } }, Neck = { -5 }, Head = { 20 },
    LeftFrontLeg = { 35 }, RightFrontLeg = { 35 }, LeftBackLeg = { -30 }, RightBackLeg = { -30 },
    LeftBackKnee = { 70 }, RightBackKnee = { 70 },
  }
  add(name, { frames = 40, wrap = "Clamp" }, {
    { 0, STRETCH }, { 6, up }, { 12, combine(up, { Head = { -25 } }) }, { 20, sit },
    { 26, combine(sit, { Tail = { 20, 0, 40 } }) }, { 32, combine(sit, { Tail = { 20, 0, -40 } }) }, { 40, combine(sit, { Tail = { 20, 0, 40 } }) },
  })
end
catch("Dog_CatchLeft", -20)
catch("Dog_CatchRight", 20)

for _, name in ipairs(dog.CLIPS) do
  assert(clips["Enemies/Dog/" .. name], "The dog has no clip '" .. name .. "'.")
end

return resources(clips)
