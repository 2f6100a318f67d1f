-- The menus' idles, which every character plays on the shared rig: a breath between the others, which each answer
-- with the face too. The rig's blend-shape controller carries the face: its height is the smile, its depth the open
-- mouth, its turn about x the raised brows (see people.SHAPES). Frames are at 30 a second.

local combine, symmetric = skeleton.combine, skeleton.symmetric

local STAND = symmetric { RightShoulder = { 0, 0, 6 }, RightElbow = { -12 } }
local INHALE = combine(STAND, {
  Body = { move = { 0, 0.15, 0 } }, Chest = { -5 }, Head = { -3 },
  RightShoulder = { 0, 0, 9 }, LeftShoulder = { 0, 0, -9 },
})

local function face(smile, open, brows)
  return { BlendShapeController = { (brows or 0) * 180, move = { 0, smile or 0, open or 0 }, scale = { 0, 0, 0 } } }
end

local clips = {}
local function add(clip)
  clips["Characters/Idles/" .. clip.name] = clip
end

add(rig:clip("breath", { frames = 60, wrap = "Once", lag = { Head = 3 } }, {
  { 0, STAND }, { 30, INHALE }, { 60, STAND },
}))

-- A wave over the head with a grin.
local WAVE_UP = combine(STAND, face(1, 0.2, 0.3), {
  RightShoulder = { -20, 0, 150 }, RightElbow = { -25 }, Chest = { 0, 0, 6 }, Head = { 0, 8, -6 },
})
local WAVE_OVER = combine(WAVE_UP, { RightElbow = { -60 } })
add(rig:clip("wave", { frames = 75, wrap = "Once", lag = { Head = 2, RightHand = 2 } }, {
  { 0, STAND }, { 12, WAVE_UP }, { 22, WAVE_OVER }, { 32, WAVE_UP }, { 42, WAVE_OVER }, { 52, WAVE_UP },
  { 75, STAND },
}))

-- A look over each shoulder, brows up, as if somebody called.
add(rig:clip("lookAround", { frames = 90, wrap = "Once", lag = { Head = 3 } }, {
  { 0, STAND },
  { 18, combine(STAND, face(0, 0.3, 0.8), { Head = { 0, -55 }, Chest = { 0, -18 } }) },
  { 40, combine(STAND, face(0, 0.3, 0.8), { Head = { 0, -55 }, Chest = { 0, -18 } }) },
  { 58, combine(STAND, face(0.4, 0, 0.5), { Head = { 0, 55 }, Chest = { 0, 18 } }) },
  { 76, combine(STAND, face(0.4, 0, 0.5), { Head = { 0, 50 }, Chest = { 0, 15 } }) },
  { 90, STAND },
}))

-- Arms up and a big yawn, then a shake of the shoulders.
local REACH = combine(face(0, 1, 0.6), symmetric {
  RightShoulder = { 0, 0, 165 }, RightElbow = { -10 }, Chest = { -12 }, Head = { -20 }, Body = { move = { 0, 0.5, 0 } },
})
add(rig:clip("stretch", { frames = 100, wrap = "Once", lag = { Head = 2 } }, {
  { 0, STAND }, { 22, REACH }, { 50, REACH },
  { 62, combine(STAND, face(0.5), { Chest = { 0, 0, 8 } }) },
  { 72, combine(STAND, face(0.5), { Chest = { 0, 0, -8 } }) },
  { 82, combine(STAND, face(0.6), { Chest = { 0, 0, 5 } }) },
  { 100, STAND },
}))

-- For popups: a little hop and both fists up.
local CROUCH = combine(STAND, symmetric { Hip = { 12 }, RightThigh = { -30 }, RightKnee = { 45 }, Body = { move = { 0, -0.8, 0 } } })
local CHEER = combine(face(1, 0.8, 0.7), symmetric {
  RightShoulder = { -10, 0, 140 }, RightElbow = { -70 }, Head = { -15 }, Body = { move = { 0, 1.4, 0 } },
})
add(rig:clip("cheer", { frames = 45, wrap = "Once", lag = { Head = 1 } }, {
  { 0, STAND }, { 8, CROUCH }, { 16, CHEER }, { 30, CHEER }, { 45, STAND },
}))

-- For the tournament's result: a fist pumped twice, then a high five held out to the player, which either meets the
-- player's hand with a clap or finds nothing and stumbles on.
local PUMP = combine(STAND, face(1, 0.5, 0.6), { RightShoulder = { -30, 0, 120 }, RightElbow = { -110 }, Head = { -8 } })
add(rig:clip("topRunStart", { frames = 50, wrap = "Once", lag = { Head = 1 } }, {
  { 0, STAND }, { 10, PUMP }, { 18, STAND }, { 28, PUMP }, { 50, STAND },
}))

local HAND_OUT = combine(STAND, face(0.8, 0.2, 0.4), {
  RightShoulder = { -75, 0, 70 }, RightElbow = { -20 }, Chest = { 0, -12 }, Body = { move = { 0, 0, 0.4 } },
})
local CLAP = combine(HAND_OUT, face(1, 0.8, 0.8), { RightElbow = { -35 }, Body = { move = { 0, 0, 0.6 } } })
add(rig:clip("topRunHandHit", { frames = 40, wrap = "Once", lag = { Head = 1 } }, {
  { 0, STAND }, { 10, HAND_OUT }, { 16, CLAP }, { 24, HAND_OUT }, { 40, STAND },
}))

local LUNGE = combine(HAND_OUT, face(0, 0.6, 1), { Chest = { 15, -20 }, Body = { move = { 0, -0.3, 1.2 } } })
add(rig:clip("topRunHandMiss", { frames = 45, wrap = "Once", lag = { Head = 2 } }, {
  { 0, STAND }, { 10, HAND_OUT }, { 18, LUNGE }, { 30, combine(STAND, face(0.3, 0, 0.2)) }, { 45, STAND },
}))

return resources(clips)
