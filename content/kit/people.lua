-- Bodies for the shared rig (rig.lua): a head of about 2.8 across on a figure four heads tall, with hands and big shoes.
--
--     local parts = people.body { skin = palette.skin_tan, top = palette.coral, legs = palette.ocean, shoes = palette.white }
--     table.insert(parts, { people.mesh { shapes.box { size = { 2, 2, 1 }, at = rig:at("Chest", { 0, 0, -1.4 }) } }, "Chest" })
--     rig:renderer { mesh = rig:skin(parts, people.SHAPES), materials = { material.lit() } }
--
-- A look gives the colours of `skin`, `top`, `legs`, `shoes`, `soles` (by default a dark shade of the shoes), `hair`
-- (false for none), `sleeves` (of the top, down to the elbow) and `eyes`; `belly` widens the trunk for a grown-up.

local people = {}

-- The face's shapes, in the order that the game counts them in. The eyes blink by the first; the menus' idles drive the
-- others through the rig's blend-shape controller (Characters/Idles.lua).
people.SHAPES = { "blink", "smile", "mouthOpen", "browsUp" }

function people.mesh(parts)
  return shapes.mesh { parts, sun = 0, occlusion = 0 }
end

-- A tube through the bones at rest, in the plane of the figure.
function people.limb(bones, radius, color, taper)
  local path = {}
  for link = 1, #bones - 1 do
    local from, to = rig:at(bones[link]), rig:at(bones[link + 1])
    for step = link == 1 and 0 or 1, 4 do
      local t = step / 4
      table.insert(path, { from[1] + (to[1] - from[1]) * t, from[2] + (to[2] - from[2]) * t, from[3] + (to[3] - from[3]) * t })
    end
  end
  return people.mesh { shapes.tube { path = path, radius = radius, taper = taper or 0.8, sides = 10, color = color } }
end

local function eyes(look, openness)
  local at = rig:at("Head", { 0.52, 1.5, 1.22 })
  return people.mesh {
    shapes.sphere { radius = 0.3, scale = { 0.9, 1.25, 0.5 }, at = at, mirror = "x", color = palette.white },
    shapes.sphere {
      radius = 0.17, scale = { 1, 1.4 * openness, 0.6 }, at = { at[1], at[2], at[3] + 0.13 }, mirror = "x",
      color = look.eyes or palette.midnight,
    },
  }
end

-- Three pieces, so that a smile can lift the corners and an open mouth drop the middle.
local function mouth(look, smile, open)
  local color = palette.darker(look.skin, 0.45)
  return people.mesh {
    shapes.box {
      size = { 0.34, 0.14 + 0.36 * open, 0.2 }, bevel = 0.05, at = rig:at("Head", { 0, 0.62 - 0.06 * smile - 0.16 * open, 1.3 }),
      color = color,
    },
    shapes.box {
      size = { 0.26, 0.12, 0.18 }, bevel = 0.05, turn = { 0, 0, 30 * smile }, mirror = "x",
      at = rig:at("Head", { 0.27 + 0.04 * smile, 0.63 + 0.07 * smile, 1.27 }), color = color,
    },
  }
end

local function brows(look, raised)
  return people.mesh {
    shapes.box {
      size = { 0.5, 0.11, 0.14 }, bevel = 0.05, turn = { 0, 0, -8 - 6 * raised }, mirror = "x",
      at = rig:at("Head", { 0.52, 2.02 + 0.22 * raised, 1.16 }), color = look.hair or palette.darker(look.skin, 0.5),
    },
  }
end

-- How far a sole is darkened from its shoe when a look gives no sole of its own: 0 is the shoe's colour, 1 near black.
-- Below about 0.3 a white shoe's sole still glares when a foot kicks up at the camera.
local SOLE_SHADE = 0.5

function people.body(look)
  local belly = look.belly or 1
  local sleeves = look.sleeves or look.top
  local parts = {
    { people.mesh { shapes.sphere { radius = 1.25 * belly, scale = { 1, 0.8, 0.85 }, at = rig:at "Hip", color = look.legs } }, "Hip" },
    {
      people.mesh {
        shapes.capsule {
          radius = 1.35 * belly, height = 4, scale = { 1, 1, 0.8 }, at = rig:at("Spine", { 0, 0.9, 0 }), color = look.top,
        },
      },
      "Hip", "Spine", "Chest", softness = 0.8,
    },
    {
      people.mesh {
        shapes.sphere { radius = 1.4, sides = 16, at = rig:at("Head", { 0, 1.4, 0 }), color = look.skin },
        shapes.sphere { radius = 0.28, at = rig:at("Head", { 0, 1.0, 1.4 }), color = palette.darker(look.skin, 0.08) },
        shapes.sphere { radius = 0.3, scale = { 0.5, 1, 0.8 }, at = rig:at("Head", { 1.38, 1.35, 0 }), mirror = "x", color = look.skin },
        look.hair and shapes.sphere {
          radius = 1.47, sides = 16, scale = { 1, 0.85, 1 }, at = rig:at("Head", { 0, 1.75, -0.2 }), color = look.hair,
        } or false,
        shapes.cylinder { radius = 0.5, height = 0.9, at = rig:at("Head", { 0, -0.1, 0 }), color = look.skin },
      },
      "Head",
    },
    { eyes(look, 1), "Head", shapes = { blink = eyes(look, 0.1) } },
    { mouth(look, 0, 0), "Head", shapes = { smile = mouth(look, 1, 0), mouthOpen = mouth(look, 0, 1) } },
    { brows(look, 0), "Head", shapes = { browsUp = brows(look, 1) } },
  }

  for _, side in ipairs { "Left", "Right" } do
    local shoulder, elbow, hand = side .. "Shoulder", side .. "Elbow", side .. "Hand"
    local thigh, knee, foot = side .. "Thigh", side .. "Knee", side .. "Foot"
    local soles = look.soles or palette.darker(look.shoes, SOLE_SHADE)
    local shoe = {
      shapes.box { size = { 1.35, 1.0, 2.7 }, bevel = 0.45, at = rig:at(foot, { 0, -0.3, 0.55 }), color = look.shoes },
      -- Inside the shoe's outline and darker than it, so that a foot kicked back shows a tread and not a bright slab.
      shapes.box { size = { 1.25, 0.35, 2.55 }, bevel = 0.15, at = rig:at(foot, { 0, -0.68, 0.55 }), color = soles },
    }
    table.insert(parts, { people.mesh { shapes.sphere { radius = 0.62 * belly, at = rig:at(shoulder), color = sleeves } }, shoulder })
    table.insert(parts, { people.limb({ shoulder, elbow }, 0.5, sleeves, 0.85), shoulder, elbow })
    table.insert(parts, { people.limb({ elbow, hand }, 0.4, look.skin, 0.85), elbow, hand })
    table.insert(parts, {
      people.mesh {
        shapes.sphere { radius = 0.55, scale = { 0.9, 1, 0.9 }, at = rig:at(hand, { 0, -0.35, 0 }), color = look.skin },
        shapes.sphere { radius = 0.22, at = rig:at(hand, { 0, -0.2, 0.45 }), color = look.skin },
      },
      hand,
    })
    table.insert(parts, { people.limb({ thigh, knee, foot }, 0.62, look.legs, 0.75), thigh, knee })
    table.insert(parts, { people.mesh { shoe }, foot })
  end
  return parts
end

return people
