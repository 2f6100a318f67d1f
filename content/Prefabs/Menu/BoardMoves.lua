-- How a menu character shows off a board: a hop onto it, its ride, and one move for each ability. Frames are at 30 a
-- second. The character stands on the board at attach point 1, so a move that lifts the body lifts the board with it.

local combine, symmetric = skeleton.combine, skeleton.symmetric

-- Knees soft, arms a little out: balanced on a deck.
local STANCE = symmetric {
  Hip = { 8, move = { 0, -0.5, 0 } }, Spine = { 6 }, Head = { -10 },
  RightThigh = { -28, 0, 4 }, RightKnee = { 45 }, RightFoot = { -14 },
  RightShoulder = { 8, 0, 28 }, RightElbow = { -25 },
}
local CROUCH = combine(STANCE, symmetric {
  Body = { move = { 0, -1.2, 0 } }, Hip = { 22 }, Spine = { 14 }, Head = { -22 },
  RightThigh = { -65 }, RightKnee = { 95 }, RightShoulder = { -20, 0, 20 },
})
local TUCK = combine(STANCE, symmetric { RightThigh = { -80 }, RightKnee = { 110 }, RightShoulder = { 30, 0, 55 } })
local REACH = combine(STANCE, symmetric { RightShoulder = { -10, 0, 95 }, RightElbow = { -5 }, Head = { -25 } })

-- The board rides at attach point 1, beside the body rather than under it: whatever lifts, turns or shifts the body
-- takes the board along.
local BOARD = "AttachPoint1"

local function changed(pose, bone, change)
  local old = pose[bone] or {}
  local move = old.move or { 0, 0, 0 }
  local new = { old[1] or 0, old[2] or 0, old[3] or 0, move = { move[1], move[2], move[3] } }
  change(new)
  return combine(pose, { [bone] = new })
end

-- The pose with `change` made to the body and to the board alike.
local function with_board(pose, change)
  return changed(changed(pose, "Body", change), BOARD, change)
end

-- Raised by that much, board and all, keeping what the pose does with its body.
local function lifted(pose, height)
  local function up(bone)
    bone.move[2] = bone.move[2] + height
  end
  return with_board(pose, up)
end

local function turned(pose, degrees)
  local function round(bone)
    bone[2] = degrees
  end
  return with_board(pose, round)
end

local function shifted(pose, x)
  local function aside(bone)
    bone.move[1] = bone.move[1] + x
  end
  return with_board(pose, aside)
end

local clips = {}
local function add(name, options, keys)
  clips["Prefabs/Menu/BoardMoves/" .. name] = rig:clip(name, options, keys)
end

-- The ride: a slow bob over the deck, as on the cushion of its pads.
add("boardRun", { frames = 60, wrap = "Loop", lag = { Head = 3 } }, {
  { 0, STANCE }, { 30, lifted(combine(STANCE, { Hip = { 12 } }), -0.4) },
})
-- The same, crouched to the deck.
add("lowriderRun", { frames = 60, wrap = "Loop", lag = { Head = 3 } }, {
  { 0, CROUCH }, { 30, lifted(CROUCH, -0.3) },
})
-- Onto the board: wind up, spring, hang, and land soft.
add("boardHangtime", { frames = 36, wrap = "Once", lag = { Head = 2 } }, {
  { 0, STANCE }, { 6, CROUCH }, { 12, lifted(TUCK, 4) }, { 22, lifted(TUCK, 3.5) }, { 30, lifted(CROUCH, 0) },
  { 36, STANCE },
})

-- Super jump: a deep wind-up and a launch high over the shelf, arms flung up at the top.
add("jumperSignature", { frames = 45, wrap = "Once", lag = { Head = 2 } }, {
  { 0, STANCE }, { 10, lifted(CROUCH, -0.5) }, { 14, lifted(REACH, 5) }, { 24, lifted(REACH, 9) },
  { 32, lifted(TUCK, 5) }, { 39, lifted(CROUCH, 0) }, { 45, STANCE },
})
-- Two pushes: the second from the top of the first.
add("doublejumperSignature", { frames = 54, wrap = "Once", lag = { Head = 2 } }, {
  { 0, STANCE }, { 8, CROUCH }, { 16, lifted(TUCK, 4) }, { 26, lifted(CROUCH, 4.5) }, { 32, lifted(REACH, 9) },
  { 42, lifted(TUCK, 5) }, { 48, lifted(CROUCH, 0) }, { 54, STANCE },
})
-- Speed: a tuck into the wind, arms back, shivering with the rush.
local STREAM = combine(CROUCH, symmetric { Spine = { 30 }, Head = { -38 }, RightShoulder = { 60, 0, 15 }, RightElbow = { -10 } })
add("speederSignature", { frames = 48, wrap = "Once", lag = { Head = 1 } }, {
  { 0, STANCE }, { 8, STREAM }, { 14, shifted(STREAM, 0.3) }, { 20, shifted(STREAM, -0.3) }, { 26, shifted(STREAM, 0.3) },
  { 32, shifted(STREAM, -0.3) }, { 40, STREAM }, { 48, STANCE },
})
-- Lowrider: down to the deck and a slow look left and right.
add("lowriderSignature", { frames = 48, wrap = "Once", lag = { Head = 2 } }, {
  { 0, STANCE }, { 10, CROUCH }, { 20, combine(CROUCH, { Chest = { 0, 25 }, Head = { 0, 30 } }) },
  { 32, combine(CROUCH, { Chest = { 0, -25 }, Head = { 0, -30 } }) }, { 42, CROUCH }, { 48, CROUCH },
})
-- Glider: up, arms spread like the wings, a long drift down.
add("gliderSignature", { frames = 60, wrap = "Once", lag = { Head = 2 } }, {
  { 0, STANCE }, { 8, CROUCH }, { 16, lifted(REACH, 6) }, { 36, lifted(combine(REACH, { Chest = { 0, 0, 10 } }), 5) },
  { 50, lifted(combine(REACH, { Chest = { 0, 0, -10 } }), 1.5) }, { 60, STANCE },
})
-- Teleport: a gather, a spin and a stretch upward; the look squeezes the character away and back meanwhile.
add("teleporterSignature", { frames = 54, wrap = "Once", lag = { Head = 1 } }, {
  { 0, STANCE }, { 8, CROUCH }, { 18, lifted(turned(REACH, 180), 1) },
  { 28, lifted(turned(REACH, 360), 2) }, { 44, turned(STANCE, 360) }, { 54, turned(STANCE, 360) },
})
-- Vanity: a turn on the spot to show the board off, and a wave.
add("vanitySignature", { frames = 60, wrap = "Once", lag = { Head = 2 } }, {
  { 0, STANCE }, { 20, turned(STANCE, 180) }, { 36, turned(STANCE, 360) },
  { 44, turned(combine(STANCE, { RightShoulder = { -10, 0, 150 }, RightElbow = { -40 } }), 360) },
  { 50, turned(combine(STANCE, { RightShoulder = { -10, 0, 150 }, RightElbow = { -90 } }), 360) },
  { 60, turned(STANCE, 360) },
})

return resources(clips)
