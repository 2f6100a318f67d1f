-- A person on the shared rig, with a run and a leap.

local SKIN, SHIRT, SHORTS, SHOES, HAIR = palette.skin_tan, palette.orange, palette.ocean, palette.ruby, palette.bark

local function mesh(parts)
  return shapes.mesh { parts, sun = 0, occlusion = 0 }
end

local function limb(bones, radius, color)
  local path = {}
  for link = 1, #bones - 1 do
    local from, to = rig:at(bones[link]), rig:at(bones[link + 1])
    for step = link == 1 and 0 or 1, 4 do
      local t = step / 4
      table.insert(path, { from[1] + (to[1] - from[1]) * t, from[2] + (to[2] - from[2]) * t, 0 })
    end
  end
  return mesh { shapes.tube { path = path, radius = radius, taper = 0.8, sides = 10, color = color } }
end

local function eyes(openness)
  local at = rig:at("Head", { 0.5, 1.4, 1.28 })
  return mesh { shapes.sphere { radius = 0.22, scale = { 1, 1.5 * openness, 0.6 }, at = at, mirror = "x", color = palette.midnight } }
end

local parts = {
  { mesh { shapes.sphere { radius = 1.25, scale = { 1, 0.8, 0.8 }, at = rig:at "Hip", color = SHORTS } }, "Hip" },
  {
    mesh { shapes.capsule { radius = 1.35, height = 3.8, scale = { 1, 1, 0.8 }, at = rig:at "Chest", color = SHIRT } },
    "Hip", "Spine", "Chest", softness = 0.8,
  },
  {
    mesh {
      shapes.sphere { radius = 1.4, sides = 16, at = rig:at("Head", { 0, 1.4, 0 }), color = SKIN },
      shapes.sphere { radius = 1.45, sides = 16, at = rig:at("Head", { 0, 1.65, -0.25 }), color = HAIR },
      shapes.sphere { radius = 0.22, at = rig:at("Head", { 0, 1.05, 1.38 }), color = SKIN },
    },
    "Head",
  },
  { eyes(1), "Head", shapes = { blink = eyes(0.1) } },
}

for _, side in ipairs { "Left", "Right" } do
  local shoulder, elbow, hand = side .. "Shoulder", side .. "Elbow", side .. "Hand"
  local thigh, knee, foot = side .. "Thigh", side .. "Knee", side .. "Foot"
  local shoe = shapes.box { size = { 1.1, 0.9, 2 }, bevel = 0.35, at = rig:at(foot, { 0, -0.35, 0.4 }), color = SHOES }
  table.insert(parts, { mesh { shapes.sphere { radius = 0.6, at = rig:at(shoulder), color = SHIRT } }, shoulder })
  table.insert(parts, { limb({ shoulder, elbow, hand }, 0.42, SKIN), shoulder, elbow })
  table.insert(parts, { mesh { shapes.sphere { radius = 0.52, at = rig:at(hand, { 0, -0.3, 0 }), color = SKIN } }, hand })
  table.insert(parts, { limb({ thigh, knee, foot }, 0.58, SHORTS), thigh, knee })
  table.insert(parts, { mesh { shoe }, foot })
end

local reach = {
  Hip = { 10, 8, move = { 0, -0.2, 0 } }, Chest = { 6, -22 }, Head = { -12, 14 },
  LeftThigh = { -55 }, LeftKnee = { 20 }, RightThigh = { 30 }, RightKnee = { 45 }, RightFoot = { 25 },
  RightShoulder = { -55, 0, 8 }, RightElbow = { -85 }, LeftShoulder = { 50, 0, -12 }, LeftElbow = { -70 },
}
local pass = {
  Hip = { 12, move = { 0, -0.45, 0 } }, Chest = { 8 }, Head = { -14 },
  LeftThigh = { -25 }, LeftKnee = { 45 }, LeftFoot = { -25 }, RightThigh = { -20 }, RightKnee = { 115 },
  RightShoulder = { 0, 0, 10 }, RightElbow = { -80 }, LeftShoulder = { 0, 0, -10 }, LeftElbow = { -80 },
}
local star = skeleton.symmetric {
  Body = { move = { 0, 2, 0 }, scale = { 0.95, 1.08, 0.95 } }, Head = { -15 },
  RightShoulder = { 0, 0, 130 }, RightElbow = { -15 }, RightThigh = { -15, 0, 35 }, RightKnee = { 30 },
}

local run = rig:clip("run", { frames = 12, wrap = "Loop", lag = { Head = 1 } }, skeleton.stride(12, { { 0, reach }, { 3, pass } }))
local leap = rig:clip("leap", { frames = 6, wrap = "Clamp" }, { { 0, {} }, { 6, star } })
local nod = rig:clip("nod", { frames = 10, partial = true }, { { 0, {} }, { 5, { Head = { 30 } } }, { 10, {} } })

return object "Person" {
  ClipPlayer { defaultClip = run, clips = { leap, nod } },
  rig:objects(),
  rig:renderer { mesh = rig:skin(parts, { "blink" }), materials = { material.lit() } },
}
