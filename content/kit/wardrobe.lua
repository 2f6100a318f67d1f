-- Dresses the shared rig (rig.lua) from one row of kit/roster.lua, and writes all that a character ships as:
-- its bundles, their textures and its line of the factories' mappings.
--
--     wardrobe.character {
--       id = "slick", pose = "wave",
--       look = { skin = "skin_brown", top = "coral", legs = "peacock", shoes = "sun", hair = "bark", hat = "boston" },
--       wear = { "hair_short", "cap_back", "backpack_cans" },
--       outfits = { { top = "midnight", hat = "ruby" }, { wear = { "hair_bun", "headband" } } },
--     }
--
-- An outfit may also breathe deeper (`breath`, 1 being the character's own), strike its own `pose` in the menus'
-- idles, run with another clip (`run`), leave some clips out (`excluded`), `shine`, or carry a `prop`: a template of
-- Prefabs/CharacterSpecialProps, which the menus show and the run leaves out.
--
-- A look names palette colours: skin, top, sleeves, legs, shoes, soles, hair, eyes, and for what is worn hat, trim
-- and accent. `belly` widens the trunk. `wear` lists the pieces below, from hair to what hangs on the back; one piece
-- of each kind (hair, head, face, neck, back, waist) tells a character apart from behind. An outfit changes colours,
-- and may replace the whole of `wear`.
--
-- Bundles: "<name>" (body and face, poses, breath), "<name>_idles", "<name>_<outfit>" for the character's own look (0)
-- and each outfit, and "<name>_tex", the cloth that every material of the character wears. <name> is the model's name
-- in lower case.

local wardrobe = {}

local function H(offset) return rig:at("Head", offset) end
local function C(offset) return rig:at("Chest", offset) end
local function S(offset) return rig:at("Spine", offset) end
local function P(offset) return rig:at("Hip", offset) end

local function on(bone, ...)
  return { people.mesh { ... }, bone }
end

local sphere, box, cylinder, cone, torus, capsule, tube =
  shapes.sphere, shapes.box, shapes.cylinder, shapes.cone, shapes.torus, shapes.capsule, shapes.tube

-- Every piece is a function of the look that answers parts for the skin, and has a kind.
local pieces, kinds = {}, {}
local function piece(kind, name, build)
  pieces[name], kinds[name] = build, kind
end

-- Hair. The head is a sphere of 1.4 about Head + (0, 1.4, 0); the face looks along +z.
local function crown_of_hair(look, scale)
  return sphere { radius = 1.47, sides = 16, scale = scale or { 1, 0.85, 1 }, at = H { 0, 1.75, -0.2 }, color = look.hair }
end
piece("hair", "hair_short", function(look) return { on("Head", crown_of_hair(look)) } end)
piece("hair", "hair_bald", function() return {} end)
piece("hair", "hair_afro", function(look)
  return { on("Head", sphere { radius = 2.05, sides = 16, scale = { 1, 0.9, 0.95 }, at = H { 0, 2.3, -0.75 }, color = look.hair }) }
end)
piece("hair", "hair_mohawk", function(look)
  local fins = {}
  for step = 0, 4 do
    local angle = math.rad(-60 + step * 30)
    table.insert(fins, cone {
      radius = 0.32, height = 1.3, at = H { 0, 1.4 + 1.45 * math.cos(angle), 1.45 * math.sin(angle) },
      turn = { math.deg(angle), 0, 0 }, color = look.hair,
    })
  end
  return { on("Head", fins) }
end)
piece("hair", "hair_spiky", function(look)
  local spikes = { crown_of_hair(look) }
  for step = 0, 6 do
    local around = math.rad(step * 360 / 7)
    table.insert(spikes, cone {
      radius = 0.35, height = 1.1, at = H { 0.9 * math.sin(around), 2.75, -0.2 + 0.9 * math.cos(around) },
      turn = { 28 * math.cos(around), 0, -28 * math.sin(around) }, color = look.hair,
    })
  end
  return { on("Head", spikes) }
end)
piece("hair", "hair_ponytail", function(look)
  return {
    on("Head", crown_of_hair(look), capsule { radius = 0.45, height = 2.4, at = H { 0, 1.2, -1.75 }, turn = { -25, 0, 0 }, color = look.hair }),
  }
end)
piece("hair", "hair_pigtails", function(look)
  return {
    on("Head", crown_of_hair(look), sphere { radius = 0.62, at = H { 1.55, 1.55, -0.4 }, mirror = "x", color = look.hair }),
  }
end)
piece("hair", "hair_bun", function(look)
  return { on("Head", crown_of_hair(look), sphere { radius = 0.75, at = H { 0, 3.05, -0.55 }, color = look.hair }) }
end)
piece("hair", "hair_long", function(look)
  return {
    on("Head", crown_of_hair(look, { 1.05, 0.95, 1.05 }),
      sphere { radius = 1.5, sides = 14, scale = { 0.98, 1.2, 0.5 }, at = H { 0, 0.55, -1.0 }, color = look.hair },
      sphere { radius = 0.7, scale = { 1.9, 0.6, 0.75 }, at = H { 0, -0.55, -1.05 }, color = look.hair }),
  }
end)
piece("hair", "hair_bob", function(look)
  return { on("Head", sphere { radius = 1.58, sides = 16, scale = { 1.05, 0.9, 1.02 }, at = H { 0, 1.55, -0.3 }, color = look.hair }) }
end)
piece("hair", "hair_braids", function(look)
  return {
    on("Head", crown_of_hair(look),
      tube { path = { H { 1.3, 1.0, -0.3 }, H { 1.45, 0.1, 0.1 }, H { 1.4, -0.9, 0.3 } }, radius = 0.3, mirror = "x", color = look.hair }),
  }
end)
piece("hair", "hair_curls", function(look)
  local curls = {}
  for step = 0, 9 do
    local around = math.rad(step * 36)
    table.insert(curls, sphere { radius = 0.6, at = H { 1.2 * math.sin(around), 2.35, -0.25 + 1.15 * math.cos(around) }, color = look.hair })
  end
  table.insert(curls, sphere { radius = 0.8, at = H { 0, 2.85, -0.2 }, color = look.hair })
  return { on("Head", curls) }
end)

-- On the head.
local function brim(look, radius, height, y)
  return cylinder { radius = radius, height = height or 0.2, at = H { 0, y or 2.35, -0.1 }, color = look.trim or look.hat }
end
piece("head", "cap", function(look)
  return {
    on("Head", sphere { radius = 1.56, sides = 16, scale = { 1, 0.66, 1.02 }, at = H { 0, 2.0, -0.1 }, color = look.hat },
      box { size = { 2.0, 0.22, 1.5 }, bevel = 0.1, at = H { 0, 2.2, 1.5 }, turn = { -8, 0, 0 }, color = look.trim or look.hat }),
  }
end)
piece("head", "cap_back", function(look)
  return {
    on("Head", sphere { radius = 1.56, sides = 16, scale = { 1, 0.66, 1.02 }, at = H { 0, 2.0, -0.1 }, color = look.hat },
      box { size = { 2.0, 0.22, 1.5 }, bevel = 0.1, at = H { 0, 1.75, -1.75 }, turn = { -12, 0, 0 }, color = look.trim or look.hat },
      sphere { radius = 0.25, at = H { 0, 2.95, -0.1 }, color = look.trim or look.hat }),
  }
end)
piece("head", "beanie", function(look)
  return {
    on("Head", sphere { radius = 1.58, sides = 16, scale = { 1, 0.8, 1 }, at = H { 0, 2.05, -0.15 }, color = look.hat },
      torus { radius = 1.45, thickness = 0.5, at = H { 0, 1.85, -0.15 }, color = look.trim or look.hat },
      sphere { radius = 0.5, at = H { 0, 3.35, -0.15 }, color = look.trim or palette.white }),
  }
end)
piece("head", "top_hat", function(look)
  return {
    on("Head", brim(look, 2.1, 0.2, 2.45),
      cylinder { radius = 1.25, height = 2.4, bevel = 0.1, at = H { 0, 3.7, -0.1 }, color = look.hat },
      cylinder { radius = 1.28, height = 0.4, at = H { 0, 2.8, -0.1 }, color = look.accent or palette.ruby }),
  }
end)
piece("head", "bowler", function(look)
  return {
    on("Head", brim(look, 1.9, 0.18, 2.3),
      sphere { radius = 1.35, sides = 16, scale = { 1, 0.85, 1 }, at = H { 0, 2.55, -0.1 }, color = look.hat }),
  }
end)
piece("head", "crown", function(look)
  local points = {}
  for step = 0, 6 do
    local around = math.rad(step * 360 / 7)
    table.insert(points, cone { radius = 0.35, height = 0.9, at = H { 1.05 * math.sin(around), 3.35, -0.1 + 1.05 * math.cos(around) }, color = look.hat })
    table.insert(points, sphere { radius = 0.16, at = H { 1.05 * math.sin(around), 3.85, -0.1 + 1.05 * math.cos(around) }, color = look.accent or palette.ruby })
  end
  table.insert(points, cylinder { radius = 1.2, top_radius = 1.3, height = 0.75, at = H { 0, 2.75, -0.1 }, color = look.hat })
  return { on("Head", points) }
end)
piece("head", "helmet", function(look)
  return {
    on("Head", sphere { radius = 1.75, sides = 16, scale = { 1, 0.95, 1.05 }, at = H { 0, 1.7, -0.1 }, color = look.hat },
      box { size = { 2.4, 0.9, 0.4 }, bevel = 0.2, at = H { 0, 1.55, 1.55 }, color = look.trim or palette.midnight },
      box { size = { 0.35, 0.5, 3.0 }, bevel = 0.15, at = H { 0, 3.35, -0.2 }, color = look.accent or palette.white }),
  }
end)
piece("head", "headband", function(look)
  return {
    on("Head", torus { radius = 1.45, thickness = 0.32, at = H { 0, 2.0, -0.05 }, turn = { -8, 0, 0 }, color = look.hat },
      box { size = { 0.4, 1.2, 0.15 }, at = H { 0.3, 1.4, -1.6 }, turn = { 0, 0, -20 }, color = look.hat }),
  }
end)
piece("head", "bandana", function(look)
  return {
    on("Head", sphere { radius = 1.52, sides = 16, scale = { 1, 0.7, 1 }, at = H { 0, 1.95, -0.2 }, color = look.hat },
      cone { radius = 0.45, height = 1.1, at = H { 0, 1.6, -1.7 }, turn = { -110, 0, 0 }, color = look.hat }),
  }
end)
piece("head", "wide_brim", function(look)
  return {
    on("Head", cylinder { radius = 3.2, height = 0.2, at = H { 0, 2.3, -0.1 }, color = look.trim or look.hat },
      cylinder { radius = 1.1, top_radius = 0.6, height = 1.6, at = H { 0, 3.1, -0.1 }, color = look.hat },
      torus { radius = 1.1, thickness = 0.3, at = H { 0, 2.5, -0.1 }, color = look.accent or palette.ruby }),
  }
end)
piece("head", "cowboy", function(look)
  return {
    on("Head", torus { radius = 1.9, thickness = 0.55, at = H { 0, 2.35, -0.1 }, scale = { 1, 0.6, 1.15 }, color = look.hat },
      cylinder { radius = 1.4, top_radius = 1.1, height = 1.3, bevel = 0.3, at = H { 0, 2.95, -0.1 }, color = look.hat }),
  }
end)
piece("head", "beret", function(look)
  return { on("Head", sphere { radius = 1.7, sides = 16, scale = { 1, 0.38, 1 }, at = H { 0.3, 2.65, -0.1 }, turn = { 0, 0, 14 }, color = look.hat }) }
end)
piece("head", "horns", function(look)
  return {
    on("Head", sphere { radius = 1.58, sides = 16, scale = { 1, 0.75, 1 }, at = H { 0, 2.05, -0.1 }, color = look.hat },
      cone { radius = 0.42, height = 1.6, at = H { 1.65, 2.55, -0.1 }, turn = { 0, 0, -55 }, mirror = "x", color = look.trim or palette.cream }),
  }
end)
piece("head", "fur_hat", function(look)
  return {
    on("Head", cylinder { radius = 1.7, height = 1.5, bevel = 0.6, at = H { 0, 2.55, -0.1 }, color = look.hat },
      box { size = { 0.5, 1.6, 1.4 }, bevel = 0.25, at = H { 1.55, 1.35, -0.1 }, mirror = "x", color = look.hat }),
  }
end)
piece("head", "turban", function(look)
  return {
    on("Head", torus { radius = 1.25, thickness = 0.75, at = H { 0, 2.2, -0.1 }, color = look.hat },
      torus { radius = 0.95, thickness = 0.7, at = H { 0, 2.75, -0.1 }, color = look.hat },
      sphere { radius = 0.75, scale = { 1, 0.8, 1 }, at = H { 0, 3.15, -0.1 }, color = look.hat },
      sphere { radius = 0.3, at = H { 0, 2.4, 1.55 }, color = look.accent or palette.ruby },
      capsule { radius = 0.24, height = 2.0, scale = { 1, 1, 0.5 }, at = H { 0, 3.45, 1.05 }, turn = { 22, 0, 0 }, color = look.accent or palette.ruby }),
  }
end)
piece("head", "fez", function(look)
  return {
    on("Head", cylinder { radius = 1.0, top_radius = 0.78, height = 1.2, at = H { 0, 3.0, -0.1 }, color = look.hat },
      tube { path = { H { 0, 3.6, -0.1 }, H { 0.6, 3.4, -0.2 }, H { 0.8, 2.7, -0.2 } }, radius = 0.1, color = look.trim or palette.sun }),
  }
end)
piece("head", "hood", function(look)
  return {
    on("Head", sphere { radius = 1.8, sides = 16, scale = { 1.0, 1.0, 1.05 }, at = H { 0, 1.55, -0.45 }, color = look.hat },
      torus { radius = 1.35, thickness = 0.45, at = H { 0, 1.45, 0.9 }, turn = { 80, 0, 0 }, color = look.trim or look.hat },
      sphere { radius = 0.42, at = H { 0, 1.5, -2.2 }, color = look.trim or look.hat },
      box { size = { 0.5, 2.1, 0.14 }, bevel = 0.06, at = H { 0.55, 0.6, -2.45 }, turn = { -28, 0, 24 }, color = look.trim or look.hat },
      box { size = { 0.5, 1.7, 0.14 }, bevel = 0.06, at = H { -0.35, 0.7, -2.4 }, turn = { -20, 0, -14 }, color = look.trim or look.hat }),
  }
end)
piece("head", "pointed", function(look)
  return {
    on("Head", torus { radius = 1.4, thickness = 0.45, at = H { 0, 2.1, -0.1 }, color = look.trim or palette.white },
      cone { radius = 1.35, height = 3.2, at = H { 0, 3.7, -0.5 }, turn = { -25, 0, 0 }, color = look.hat },
      sphere { radius = 0.42, at = H { 0, 4.9, -1.9 }, color = look.trim or palette.white }),
  }
end)
piece("head", "witch", function(look)
  return {
    on("Head", cylinder { radius = 2.8, height = 0.18, at = H { 0, 2.35, -0.1 }, color = look.hat },
      cone { radius = 1.3, height = 3.4, at = H { 0, 4.0, -0.3 }, turn = { -12, 0, 0 }, color = look.hat },
      torus { radius = 1.25, thickness = 0.3, at = H { 0, 2.55, -0.1 }, color = look.accent or palette.amethyst }),
  }
end)
piece("head", "tricorn", function(look)
  return {
    on("Head", sphere { radius = 1.5, scale = { 1, 0.6, 1 }, at = H { 0, 2.55, -0.1 }, color = look.hat },
      shapes.group { shapes.around { count = 3, box { size = { 2.4, 0.9, 0.3 }, bevel = 0.14, at = { 0, 0, 1.35 }, turn = { -20, 0, 0 } } },
        at = H { 0, 2.6, -0.1 }, color = look.hat }),
  }
end)
piece("head", "laurel", function(look)
  local leaves = {}
  for step = 0, 13 do
    local around = math.rad(-150 + step * 23)
    table.insert(leaves, sphere { radius = 0.3, scale = { 0.6, 0.6, 1.3 }, at = H { 1.45 * math.sin(around), 2.05, -0.1 + 1.45 * math.cos(around) }, color = look.hat })
  end
  return { on("Head", leaves) }
end)
piece("head", "ears_bunny", function(look)
  return {
    on("Head", torus { radius = 1.4, thickness = 0.25, at = H { 0, 2.2, -0.1 }, color = look.trim or look.hat },
      capsule { radius = 0.45, height = 3.0, at = H { 0.7, 3.9, -0.3 }, turn = { 0, 0, -12 }, mirror = "x", color = look.hat },
      capsule { radius = 0.25, height = 2.2, at = H { 0.72, 3.95, -0.05 }, turn = { 0, 0, -12 }, mirror = "x", color = palette.pink }),
  }
end)
piece("head", "headphones", function(look)
  return {
    on("Head", torus { radius = 1.65, thickness = 0.3, at = H { 0, 1.6, -0.1 }, turn = { 0, 0, 90 }, crease = 0, color = look.hat },
      cylinder { radius = 0.75, height = 0.6, bevel = 0.2, at = H { 1.55, 1.35, -0.1 }, turn = { 0, 0, 90 }, mirror = "x", color = look.trim or look.hat }),
  }
end)
piece("head", "antenna", function(look)
  return {
    on("Head", box { size = { 2.9, 2.7, 2.7 }, bevel = 0.5, at = H { 0, 1.45, -0.05 }, color = look.hat },
      cylinder { radius = 0.12, height = 1.5, at = H { 0, 3.35, -0.1 }, color = look.trim or palette.smoke },
      sphere { radius = 0.35, at = H { 0, 4.15, -0.1 }, color = look.accent or palette.ruby, glows = true }),
  }
end)
piece("head", "pumpkin", function(look)
  local ribs = {}
  for step = 0, 5 do
    table.insert(ribs, sphere { radius = 1.2, scale = { 0.7, 1, 1 }, at = H { 0.9 * math.sin(math.rad(step * 60)), 1.55, 0.9 * math.cos(math.rad(step * 60)) - 0.1 }, color = look.hat })
  end
  table.insert(ribs, cylinder { radius = 0.25, height = 0.8, at = H { 0, 3.05, -0.1 }, turn = { 0, 0, 12 }, color = palette.christi })
  -- A carved face: the pumpkin covers the whole head, and without one it reads as the back of it. Each part lies
  -- flat on the front rib, turned as its skin turns there, so that none sinks into the rind or stands off it.
  table.insert(ribs, sphere { radius = 0.26, scale = { 1, 1.2, 0.4 }, at = H { 0.42, 1.85, 1.78 }, turn = { -13, 41, 0 }, mirror = "x", color = palette.stroking })
  table.insert(ribs, capsule { radius = 0.16, height = 0.62, at = H { 0.22, 1.05, 1.83 }, turn = { 24, 23, 90 }, scale = { 1, 1, 0.7 }, mirror = "x", color = palette.stroking })
  return { on("Head", ribs) }
end)
piece("head", "straw_boater", function(look)
  return {
    on("Head", cylinder { radius = 2.3, height = 0.16, at = H { 0, 2.4, -0.1 }, color = look.hat },
      cylinder { radius = 1.35, height = 0.8, at = H { 0, 2.85, -0.1 }, color = look.hat },
      cylinder { radius = 1.37, height = 0.3, at = H { 0, 2.65, -0.1 }, color = look.accent or palette.ocean }),
  }
end)
piece("head", "flower", function(look)
  return {
    on("Head", shapes.group { shapes.around { count = 5, sphere { radius = 0.38, at = { 0, 0.45, 0 } } }, at = H { 1.25, 2.3, 0.4 }, turn = { 0, 0, -40 }, color = look.hat },
      sphere { radius = 0.3, at = H { 1.3, 2.35, 0.45 }, color = palette.sun }),
  }
end)
piece("head", "halo", function(look)
  return { on("Head", torus { radius = 1.0, thickness = 0.22, at = H { 0, 3.6, -0.1 }, color = look.hat, glows = true }) }
end)
piece("face", "goggles", function(look)
  return {
    on("Head", torus { radius = 1.5, thickness = 0.28, at = H { 0, 2.2, 0 }, turn = { -15, 0, 0 }, color = look.trim or palette.stroking },
      cylinder { radius = 0.5, height = 0.4, at = H { 0.55, 2.55, 1.15 }, turn = { 60, 0, 0 }, mirror = "x", color = look.hat }),
  }
end)
piece("head", "pharaoh", function(look)
  return {
    on("Head", sphere { radius = 1.62, sides = 16, scale = { 1.05, 0.8, 1 }, at = H { 0, 2.0, -0.2 }, color = look.hat },
      box { size = { 0.9, 2.4, 0.5 }, bevel = 0.2, at = H { 1.55, 0.6, 0.05 }, mirror = "x", color = look.hat },
      torus { radius = 1.48, thickness = 0.2, at = H { 0, 2.0, -0.1 }, color = look.trim or palette.ocean }),
  }
end)

-- On the face.
piece("face", "glasses", function(look)
  return {
    on("Head", torus { radius = 0.4, thickness = 0.12, at = H { 0.52, 1.5, 1.45 }, turn = { 90, 0, 0 }, mirror = "x", color = look.trim or palette.stroking },
      box { size = { 0.4, 0.1, 0.1 }, at = H { 0, 1.55, 1.5 }, color = look.trim or palette.stroking }),
  }
end)
piece("face", "shades", function(look)
  return {
    on("Head", box { size = { 2.4, 0.55, 0.3 }, bevel = 0.14, at = H { 0, 1.55, 1.4 }, color = look.trim or palette.stroking },
      box { size = { 0.2, 0.2, 1.6 }, at = H { 1.3, 1.6, 0.6 }, mirror = "x", color = look.trim or palette.stroking }),
  }
end)
piece("face", "eye_mask", function(look)
  return {
    on("Head", torus { radius = 1.38, thickness = 0.3, at = H { 0, 1.55, 0.05 }, scale = { 1.02, 0.45, 1.02 }, color = look.accent or palette.stroking }),
  }
end)
piece("face", "beard", function(look)
  return { on("Head", sphere { radius = 1.25, scale = { 1.05, 0.85, 0.7 }, at = H { 0, 0.55, 0.75 }, color = look.hair }) }
end)
piece("face", "moustache", function(look)
  return { on("Head", capsule { radius = 0.2, height = 1.4, at = H { 0, 0.85, 1.42 }, turn = { 0, 0, 90 }, color = look.hair }) }
end)
piece("face", "skull_paint", function()
  return {
    on("Head", sphere { radius = 0.42, scale = { 1, 1, 0.4 }, at = H { 0.52, 1.5, 1.2 }, mirror = "x", color = palette.stroking },
      box { size = { 0.9, 0.12, 0.1 }, at = H { 0, 0.6, 1.36 }, color = palette.stroking }),
  }
end)

-- Round the neck and on the chest.
piece("neck", "scarf", function(look)
  return {
    on("Chest", torus { radius = 0.75, thickness = 0.7, at = C { 0, 1.5, 0 }, color = look.accent }),
    on("Chest", box { size = { 0.7, 2.2, 0.3 }, bevel = 0.14, at = C { 0.4, 0.4, 1.3 }, turn = { 0, 0, 6 }, color = look.accent }),
  }
end)
piece("neck", "tie", function(look)
  return { on("Chest", box { size = { 0.45, 2.3, 0.2 }, bevel = 0.08, at = C { 0, -0.2, 1.2 }, color = look.accent }) }
end)
piece("neck", "bow_tie", function(look)
  return { on("Chest", cone { radius = 0.45, height = 0.6, at = C { 0.3, 1.0, 1.15 }, turn = { 0, 0, 90 }, mirror = "x", color = look.accent }) }
end)
piece("neck", "lei", function(look)
  local flowers = {}
  for step = 0, 11 do
    local around = math.rad(step * 30)
    table.insert(flowers, sphere { radius = 0.33, at = C { 1.05 * math.sin(around), 0.9 + 0.25 * math.cos(around), 1.0 * math.cos(around) }, color = step % 2 == 0 and look.accent or palette.sun })
  end
  return { on("Chest", flowers) }
end)
piece("neck", "medal", function(look)
  return {
    on("Chest", tube { path = { C { -0.7, 1.2, 0.7 }, C { 0, 0.1, 1.25 }, C { 0.7, 1.2, 0.7 } }, radius = 0.1, color = look.accent },
      cylinder { radius = 0.4, height = 0.15, at = C { 0, -0.1, 1.3 }, turn = { 90, 0, 0 }, color = palette.sun }),
  }
end)
piece("neck", "stripes", function(look)
  local bands = {}
  for band = 0, 2 do
    table.insert(bands, torus { radius = 1.15, thickness = 0.34, scale = { 1.05, 1, 0.85 }, at = S { 0, -0.1 + band * 1.05, 0 }, color = look.accent })
  end
  return { { people.mesh(bands), "Spine", "Chest", softness = 0.8 } }
end)
piece("neck", "badge", function(look)
  return {
    on("Chest", cylinder { radius = 0.5, height = 0.2, at = C { 0.6, 0.3, 1.15 }, turn = { 80, 0, 0 }, color = look.accent },
      sphere { radius = 0.22, at = C { 0.6, 0.35, 1.28 }, color = palette.sun }),
  }
end)

-- On the back: what tells a character apart from behind.
piece("back", "backpack", function(look)
  return {
    on("Chest", box { size = { 2.3, 2.5, 1.2 }, bevel = 0.45, at = C { 0, -0.6, -1.55 }, color = look.accent },
      box { size = { 1.6, 0.9, 0.35 }, bevel = 0.25, at = C { 0, -1.3, -2.2 }, color = look.trim or palette.lighter(look.accent, 0.3) }),
  }
end)
piece("back", "backpack_cans", function(look)
  local parts = pieces.backpack(look)
  table.insert(parts, on("Chest",
    cylinder { radius = 0.3, height = 1.3, bevel = 0.08, at = C { 0.55, 0.75, -1.55 }, color = palette.bubblegum },
    cylinder { radius = 0.3, height = 1.1, bevel = 0.08, at = C { -0.5, 0.65, -1.6 }, color = palette.lime },
    sphere { radius = 0.18, at = C { 0.55, 1.5, -1.55 }, color = palette.white },
    sphere { radius = 0.18, at = C { -0.5, 1.3, -1.6 }, color = palette.white }))
  return parts
end)
-- Narrow at the collar and flared at the hem, which falls in folds.
local CAPE = {
  { -1.35, 3.1 }, { 1.35, 3.1 }, { 2.2, -2.7 }, { 1.5, -3.1 }, { 0.75, -2.85 }, { 0, -3.15 }, { -0.75, -2.85 },
  { -1.5, -3.1 }, { -2.2, -2.7 },
}
piece("back", "cape", function(look)
  return {
    { people.mesh { shapes.extrusion { outline = CAPE, depth = 0.24, bevel = 0.08, at = S { 0, -0.4, -1.5 }, turn = { 10, 0, 0 }, color = look.accent },
        torus { radius = 1.2, thickness = 0.35, at = C { 0, 1.2, -0.2 }, color = look.trim or look.accent } },
      "Spine", "Chest", softness = 0.6 },
  }
end)
piece("back", "wings", function(look)
  return { on("Chest", sphere { radius = 1.4, scale = { 1.5, 1.1, 0.2 }, at = C { 1.4, 0.3, -1.4 }, turn = { 0, 20, 25 }, mirror = "x", color = look.accent }) }
end)
piece("back", "guitar", function(look)
  return {
    on("Chest", sphere { radius = 1.15, scale = { 1, 1, 0.35 }, at = C { 0.6, -1.9, -1.5 }, color = look.accent },
      sphere { radius = 0.85, scale = { 1, 1, 0.35 }, at = C { -0.1, -0.9, -1.5 }, color = look.accent },
      cylinder { radius = 0.32, height = 0.1, at = C { 0.25, -1.4, -1.86 }, turn = { 90, 0, 0 }, color = palette.midnight },
      box { size = { 0.38, 3.4, 0.25 }, at = C { -1.12, 0.56, -1.55 }, turn = { 0, 0, 35 }, color = palette.bark },
      box { size = { 0.62, 0.95, 0.28 }, bevel = 0.1, at = C { -2.2, 2.1, -1.55 }, turn = { 0, 0, 35 }, color = palette.darker(look.accent, 0.4) }),
  }
end)
piece("back", "satchel", function(look)
  return {
    on("Chest", tube { path = { C { -1.1, 1.3, 0 }, C { 0.2, 0.2, 1.15 }, C { 1.4, -2.3, 0.4 } }, radius = 0.14, color = look.trim or palette.bark }),
    on("Hip", box { size = { 1.6, 1.3, 0.6 }, bevel = 0.25, at = P { 1.55, 0.2, 0.1 }, color = look.accent }),
  }
end)
-- A postman's bag: big and square on the back of the right hip, letters showing under the flap.
piece("back", "mailbag", function(look)
  local bag = look.accent
  return {
    on("Chest", tube { path = { C { -1.1, 1.3, 0 }, C { -0.2, 0.4, -1.2 }, C { 1.2, -1.6, -1.2 } }, radius = 0.16, color = palette.darker(bag, 0.3) },
      tube { path = { C { -1.1, 1.3, 0 }, C { 0.2, 0.2, 1.15 }, C { 1.4, -1.8, 0.6 } }, radius = 0.16, color = palette.darker(bag, 0.3) }),
    on("Hip", box { size = { 2.4, 2.0, 1.1 }, bevel = 0.3, at = P { 1.3, 0.6, -1.4 }, turn = { 0, -25, 0 }, color = bag },
      box { size = { 2.5, 1.0, 0.3 }, bevel = 0.12, at = P { 1.45, 1.25, -1.95 }, turn = { 0, -25, 0 }, color = palette.darker(bag, 0.2) },
      box { size = { 1.1, 0.7, 0.08 }, at = P { 0.75, 1.85, -1.4 }, turn = { 0, -25, 12 }, color = palette.white },
      box { size = { 1.0, 0.65, 0.08 }, at = P { 1.55, 1.8, -1.65 }, turn = { 0, -25, -10 }, color = palette.cream }),
  }
end)
-- A skateboard slung across the back, wheels out.
piece("back", "skateboard", function(look)
  local deck, wheels = look.accent, look.trim or palette.white
  local parts = {
    capsule { radius = 0.75, height = 5.6, scale = { 1, 1, 0.2 }, at = C { 0, -0.7, -1.5 }, turn = { 0, 0, 14 }, color = deck },
  }
  for _, along in ipairs { -1.9, 1.9 } do
    local x, y = -along * math.sin(math.rad(14)), -0.7 + along * math.cos(math.rad(14))
    table.insert(parts, box { size = { 1.1, 0.25, 0.3 }, at = C { x, y, -1.78 }, turn = { 0, 0, 14 }, color = palette.chrome })
    table.insert(parts, cylinder { radius = 0.3, height = 0.3, at = C { x - 0.75, y - 0.19, -2.0 }, turn = { 0, 0, 104 }, color = wheels })
    table.insert(parts, cylinder { radius = 0.3, height = 0.3, at = C { x + 0.75, y + 0.19, -2.0 }, turn = { 0, 0, 104 }, color = wheels })
  end
  return { on("Chest", parts) }
end)
-- A trail runner's water pack: slim and tall, a bottle in a pocket on each side and a drinking tube over the shoulder.
piece("back", "hydration", function(look)
  local pack = look.accent
  return {
    on("Chest", capsule { radius = 0.85, height = 3.0, scale = { 1.1, 1, 0.55 }, at = C { 0, -0.5, -1.35 }, color = pack },
      cylinder { radius = 0.42, height = 1.5, bevel = 0.12, at = C { 1.05, -1.3, -1.35 }, mirror = "x", color = look.trim or palette.white },
      cylinder { radius = 0.2, height = 0.3, at = C { 1.05, -0.4, -1.35 }, mirror = "x", color = palette.darker(pack, 0.3) },
      tube { path = { C { 0.5, 0.7, -1.55 }, C { 1.0, 1.4, -0.9 }, C { 1.15, 1.0, 0.3 }, C { 0.9, 0.1, 1.15 } }, radius = 0.12, color = palette.darker(pack, 0.3) }),
  }
end)
piece("back", "tail", function(look)
  return {
    on("Hip", tube { path = { P { 0, -0.2, -1.1 }, P { 0, -1.5, -2.2 }, P { 0, -0.3, -3.3 }, P { 0, 1.3, -3.4 } }, radius = 0.3, taper = 0.6, sides = 8, color = look.hair or look.accent }),
  }
end)
piece("back", "striped_tail", function(look)
  local rings = {}
  for ring = 0, 6 do
    table.insert(rings, sphere { radius = 0.42 - ring * 0.02, at = P { 0, -0.4 + ring * 0.45, -1.3 - ring * 0.3 }, color = ring % 2 == 0 and look.accent or palette.white })
  end
  return { on("Hip", rings) }
end)
piece("back", "shell", function(look)
  return { on("Chest", sphere { radius = 1.8, sides = 14, scale = { 1, 1.15, 0.55 }, at = C { 0, -0.8, -1.3 }, color = look.accent }) }
end)
piece("back", "quiver", function(look)
  return {
    on("Chest", cylinder { radius = 0.45, height = 2.6, at = C { 0.5, 0, -1.4 }, turn = { 0, 0, -25 }, color = look.accent },
      cone { radius = 0.2, height = 0.6, at = C { 1.2, 1.6, -1.4 }, turn = { 0, 0, -25 }, color = palette.white }),
  }
end)
piece("back", "boombox", function(look)
  return {
    on("Chest", box { size = { 2.8, 1.6, 0.9 }, bevel = 0.3, at = C { 0, -0.5, -1.5 }, color = look.accent },
      cylinder { radius = 0.5, height = 0.2, at = C { 0.75, -0.5, -2.0 }, turn = { 90, 0, 0 }, mirror = "x", color = palette.stroking }),
  }
end)
piece("back", "tank", function(look)
  return {
    on("Chest", capsule { radius = 0.55, height = 3, at = C { 0.6, -0.5, -1.45 }, mirror = "x", color = look.accent },
      box { size = { 2.2, 0.4, 0.5 }, bevel = 0.12, at = C { 0, 0.3, -1.2 }, color = look.trim or palette.iron }),
  }
end)
piece("back", "fins", function(look)
  local fins = {}
  for step = 0, 3 do
    table.insert(fins, cone { radius = 0.5, height = 1.2, at = S { 0, -0.2 + step * 0.9, -1.45 - step * 0.05 }, turn = { -65, 0, 0 }, color = look.accent })
  end
  return { { people.mesh(fins), "Spine", "Chest", softness = 0.5 } }
end)
piece("back", "sword", function(look)
  return {
    on("Chest", box { size = { 0.55, 4.6, 0.35 }, bevel = 0.15, at = C { 0.35, -0.1, -1.45 }, turn = { 0, 0, 30 }, color = palette.darker(look.top, 0.35) },
      box { size = { 0.6, 0.3, 0.4 }, bevel = 0.08, at = C { 1.45, -2.0, -1.45 }, turn = { 0, 0, 30 }, color = palette.chrome },
      box { size = { 1.5, 0.3, 0.5 }, bevel = 0.1, at = C { -0.85, 1.98, -1.45 }, turn = { 0, 0, 30 }, color = palette.chrome },
      box { size = { 0.34, 1.5, 0.34 }, bevel = 0.1, at = C { -1.25, 2.7, -1.45 }, turn = { 0, 0, 30 }, color = look.accent },
      sphere { radius = 0.3, at = C { -1.66, 3.4, -1.45 }, color = palette.chrome }),
  }
end)

-- Round the waist.
piece("waist", "skirt", function(look)
  return { { people.mesh { cone { radius = 2.2, height = 2.4, at = P { 0, -0.6, 0 }, color = look.accent } }, "Hip", softness = 0.3 } }
end)
piece("waist", "grass_skirt", function(look)
  local blades = {}
  for step = 0, 15 do
    local around = math.rad(step * 22.5)
    table.insert(blades, box { size = { 0.35, 2.2, 0.12 }, at = P { 1.45 * math.sin(around), -1.2, 1.25 * math.cos(around) }, turn = { 0, step * 22.5, 0 }, color = step % 2 == 0 and look.accent or palette.christi })
  end
  return { { people.mesh(blades), "Hip", softness = 0.3 } }
end)
piece("waist", "belt", function(look)
  return {
    on("Hip", torus { radius = 1.25, thickness = 0.35, scale = { 1, 1, 0.85 }, at = P { 0, 0.9, 0 }, color = look.trim or palette.bark },
      box { size = { 0.7, 0.55, 0.2 }, bevel = 0.08, at = P { 0, 0.9, 1.1 }, color = palette.sun }),
  }
end)
piece("waist", "sash", function(look)
  return {
    on("Hip", torus { radius = 1.3, thickness = 0.5, scale = { 1, 1, 0.85 }, at = P { 0, 0.8, 0 }, color = look.accent },
      box { size = { 0.5, 1.8, 0.2 }, bevel = 0.1, at = P { 0.8, -0.2, 1.0 }, turn = { 0, 0, 10 }, color = look.accent }),
  }
end)
piece("waist", "tutu", function(look)
  return { { people.mesh { torus { radius = 1.6, thickness = 0.9, scale = { 1, 0.5, 1 }, at = P { 0, 0.1, 0 }, color = look.accent } }, "Hip", softness = 0.3 } }
end)

-- Poses of the character list and the event screens, and a breath. Each names the bones that it turns.
local POSES = {
  wave = skeleton.combine({ RightShoulder = { 0, 0, 150 }, RightElbow = { -35 }, Head = { 0, 10, -6 } }, { LeftShoulder = { 0, 0, -8 } }),
  hips = skeleton.symmetric { RightShoulder = { 0, -20, 35 }, RightElbow = { -100 } },
  crossed = skeleton.symmetric { RightShoulder = { -60, -45, 15 }, RightElbow = { -110 } },
  point = skeleton.combine({ RightShoulder = { -90, 0, 10 }, Head = { 5, 15, 0 } }, { LeftShoulder = { 0, 0, -20 }, LeftElbow = { -80 } }),
  cheer = skeleton.symmetric { RightShoulder = { 0, 0, 160 }, RightElbow = { -15 }, Head = { -10 } },
  lean = skeleton.combine({ Body = { 0, 0, -6 }, Head = { 0, -10, 8 } }, skeleton.symmetric { RightShoulder = { 20, 0, 12 }, RightElbow = { -60 } }),
  salute = skeleton.combine({ RightShoulder = { -20, 0, 110 }, RightElbow = { -135 }, Chest = { -4 } }, { LeftShoulder = { 0, 0, -5 } }),
  shrug = skeleton.symmetric { RightShoulder = { 0, 0, 40 }, RightElbow = { -95 }, Head = { 0, 0, 10 } },
}
wardrobe.POSES = {}
for name in pairs(POSES) do
  table.insert(wardrobe.POSES, name)
end

local function still(name, pose)
  return rig:clip(name, { frames = 30, wrap = "Loop", partial = true }, { { 0, pose }, { 30, pose } })
end

local function breath(name, pose, depth)
  local rest, full = pose or {}, skeleton.combine(pose or {}, { Chest = { -3 * depth }, Head = { -2 * depth }, Body = { scale = { 1, 1 + 0.012 * depth, 1 } } })
  return rig:clip(name, { frames = 60, wrap = "Loop" }, { { 0, rest }, { 30, full }, { 60, rest } })
end

local function idle(name, frames, keys)
  return rig:clip(name, { frames = frames, wrap = "Once", lag = { Head = 2 } }, keys)
end

local function idles(row, pose)
  return {
    start = idle("idle_start", 40, { { 0, {} }, { 12, pose }, { 28, pose }, { 40, {} } }),
    list = {
      idle("idle_look", 60, { { 0, {} }, { 15, { Head = { 0, 35 } } }, { 35, { Head = { 0, -35 } } }, { 60, {} } }),
      idle("idle_stretch", 50, { { 0, {} }, { 20, POSES.cheer }, { 32, POSES.cheer }, { 50, {} } }),
      idle("idle_" .. row.pose, 45, { { 0, {} }, { 12, pose }, { 33, pose }, { 45, {} } }),
    },
  }
end

-- The look of a row or of one of its outfits, with colours turned into colours.
local COLOUR_KEYS = { "skin", "top", "sleeves", "legs", "shoes", "soles", "hair", "eyes", "hat", "trim", "accent" }

local function resolve(look)
  local colours = {}
  for _, key in ipairs(COLOUR_KEYS) do
    local value = look[key]
    colours[key] = type(value) == "string" and palette[value] or value
  end
  colours.hair = colours.hair or palette.bark
  colours.hat = colours.hat or colours.top
  colours.accent = colours.accent or colours.sleeves or colours.top
  colours.belly = look.belly
  return colours
end

local merged = tables.merged

-- The body (with all that is worn) and the face, each a list of skin parts.
local function dress(look, wear)
  local colours = resolve(look)
  local bare = merged(colours, { hair = false })
  local body, face = {}, {}
  for _, part in ipairs(people.body(bare)) do
    if part.shapes then
      part.material = 1 -- The eyes are the head's second sub-mesh, which their animation scrolls.
      table.insert(face, part)
    elseif #part == 2 and part[2] == "Head" then
      table.insert(face, part)
    else
      table.insert(body, part)
    end
  end
  for _, name in ipairs(wear) do
    local build = pieces[name] or error("No piece of clothing is called '" .. name .. "'.")
    for _, part in ipairs(build(colours)) do
      table.insert(body, part)
    end
  end
  return body, face
end

local function check(row)
  local seen = {}
  for _, name in ipairs(row.wear) do
    local kind = kinds[name] or error(row.id .. ": no piece of clothing is called '" .. name .. "'.")
    if seen[kind] then
      error(row.id .. ": wears two pieces for the " .. kind .. ": " .. seen[kind] .. " and " .. name .. ".")
    end
    seen[kind] = name
  end
  if not POSES[row.pose] then
    error(row.id .. ": has no pose called '" .. tostring(row.pose) .. "'.")
  end
end

-- A cloth that each material of the character multiplies its colours by: a faint weave, lighter at the top.
local function cloth(seed)
  local lines = { 64, 64, svg.rect { width = 64, height = 64, fill = palette.white } }
  for line = 0, 15 do
    local shade = 0.93 + 0.04 * ((line * 7 + seed) % 3) / 2
    table.insert(lines, svg.rect { x = 0, y = line * 4, width = 64, height = 2, fill = { shade, shade, shade * 0.99 } })
  end
  return native.texture {
    svg = svg.document(lines),
    sampling = { repeats = true, mipmaps = true },
  }
end

-- The body (with all that is worn) and the face of a row's own look, as meshes skinned to the rig.
function wardrobe.figure(row)
  check(row)
  local body, face = dress(row.look, row.wear)
  return rig:skin(body), rig:skin(face, people.SHAPES)
end

-- Answers the resources of one row, and adds its mapping to `mappings`.
function wardrobe.character(row, outfit_count, mappings)
  local name = row.id:lower()
  local texture = name .. "_tex"
  local resources = {}
  local body, face = wardrobe.figure(row)
  local pose = POSES[row.pose]

  local breaths, idle_entries = {}, {}
  local outfit_names = {}
  for outfit = 0, outfit_count do
    local bundle_name = name .. "_" .. outfit
    local changes = row.outfits[outfit] or (outfit > 0 and error(row.id .. ": outfit " .. outfit .. " is not in the table.")) or {}
    local record = {
      MainMaterialInfo = { TextureName = texture, ShaderType = changes.shine and "Shine" or "Default" },
      HighscoreAnimationName = { ValueFieldName = "Value", Value = changes.run or "" },
      ExcludedAnimationsNames = changes.excluded or {},
    }
    if changes.prop then
      expect("special prop", changes.prop)
      record.SpecialAssetsName = changes.prop
    end
    if outfit > 0 then
      local outfit_body = dress(merged(row.look, changes), changes.wear or row.wear)
      record.MainMesh = rig:skin(outfit_body)
      if changes.breath then
        table.insert(breaths, { OutfitIdentifier = bundle_name, OutfitIndex = outfit, Breath = breath("breath_" .. outfit, pose, changes.breath) })
      end
      if changes.pose then
        local own = idles({ pose = changes.pose }, POSES[changes.pose] or error(row.id .. ": has no pose called '" .. changes.pose .. "'."))
        table.insert(idle_entries, { OutfitIdentifier = bundle_name, OutfitIndex = outfit, StartClip = own.start, Idles = own.list })
      end
    end
    resources["AssetBundles/" .. bundle_name] = bundle(object(bundle_name) { CharacterCustomizationBundle { _outfit = record } })
    table.insert(outfit_names, { Strings = { bundle_name, texture } })
  end

  resources["AssetBundles/" .. name] = bundle(object(name) {
    -- The eyes come with the character, so that each blinks and looks around in the menus in its own way; whoever
    -- wears the bundle hands them its rig's nodes and head.
    AvatarEyeAnimation {},
    CharacterAssetsBundle {
      _avatarEyeAnimation = ref ".",
      MainMesh = body,
      HeadMesh = face,
      EyeMaterialID = 1,
      Breath = breath("breath", nil, row.breath or 1),
      ScrollbarPose = still("scrollbar", pose),
      ScrollbarHeadPose = still("scrollbar_head", { Head = { -6, 12, 4 } }),
      EventScreenPose = still("event_screen", POSES.cheer),
      NameEventScreenIdle = breath("name_event_idle", pose, 1.5),
      _outfitBreathAnimations = breaths,
    },
  })

  local moves_of = idles(row, pose)
  resources["AssetBundles/" .. name .. "_idles"] = bundle(object(name .. "_idles") {
    CharacterIdlesBundle {
      StartClip = moves_of.start,
      Idles = moves_of.list,
      ExcludedGameOverIdles = { moves_of.list[2] },
      _outfitIdles = idle_entries,
    },
  })

  resources["AssetBundles/" .. texture] = bundle(cloth(#name))

  table.insert(mappings, {
    CharacterTypeName = row.title or row.id,
    _serializedCharacter = row.id,
    DefaultAssetBundleNames = { name, name .. "_idles" },
    OutfitAssetBundleNames = outfit_names,
  })
  return resources
end

return wardrobe
