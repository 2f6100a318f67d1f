-- The tunnel under the hill: its pieces of 180 and the portals where it begins and ends.
--
-- The vault is wide and high enough that the camera, 33 over a runner on a train's roof, stays below it in every lane;
-- the cover inside ends 4 under the crown, so that the camera keeps to the vault when the runner jumps.

local structures = require "themes.works.structures"

local tube = {}

tube.LENGTH = 180
local HALF_WIDTH = 44 -- The inner faces of the walls, clear of the track's edges at 30 by a walkway.
local SPRING = 40 -- Where the walls start to curve in.
local CROWN = 70 -- The top of the vault inside.
local WALKWAY = 3.6 -- The walkway's top, where the walls' feet are.
local FOOT = 6 -- How far up the wall the shade at its foot fades out.
-- The top of the hill over it, a little above the vault.
local HILL = 78
-- The back of the vault lies inside the hill and is never seen from the track, so the piece leaves the vault's back and
-- the hill's crest out: a camera that a flight lifts over the tunnel looks down into it and sees the track, where it
-- would see nothing but a green slab. The ribs' backs are seen only from up there, and take fewer steps.
local HIDDEN_STEPS = 8

-- The looks of the tunnels: tiled, with a blue band and white lamps; old brick with sodium lamps; and green mosaic with
-- a yellow band and posters between the ribs.
tube.STYLES = {
  tiled = {
    lining = palette.cream, lining_top = palette.cloud, rib = palette.pigeon, band = palette.push,
    lamp = palette.glow, walkway = palette.smoke, face = palette.chrome, trim = palette.boston,
  },
  brick = {
    lining = palette.brick, lining_top = palette.peach, rib = palette.bark, band = palette.iron,
    lamp = palette.orange, walkway = palette.rock, face = palette.desert, trim = palette.brick,
  },
  mosaic = {
    lining = palette.bulbasaur, lining_top = palette.mint, rib = palette.teal, band = palette.yolk,
    lamp = palette.glow, walkway = palette.slate, face = palette.cream, trim = palette.teal,
    posters = { palette.bubblegum, palette.smurf, palette.orange },
  },
}

local function style_of(name)
  return tube.STYLES[name] or error("There is no tunnel '" .. tostring(name) .. "'.")
end

-- The inside of the vault, from the foot of the left wall over the crown to the foot of the right one.
local function vault_face()
  return structures.vault_face(HALF_WIDTH, SPRING, CROWN, WALKWAY, FOOT)
end

-- The right flank's outline, from its foot in to the vault's edge; the left one mirrors it.
local FLANK = { { structures.SIDE, structures.GROUND }, { 96, 24 }, { 64, 62 }, { HALF_WIDTH, 62 } }

-- What grows on the flanks, so that a flight over the tunnel looks down on a wooded hill and not on two bare green
-- slabs. All of it stands beyond the vault's walls, out of the track's sight inside and clear of a flight's path.
local PLANTING = {
  { 54, 20, "tree", 17 },
  { 58, 115, "tree", 14 },
  { 74, 70, "bush", 5 },
  { 82, 150, "tree", 16 },
  { 100, 5, "bush", 6 },
  { 104, 40, "tree", 20 },
  { 110, 100, "tree", 17 },
  { 118, 135, "bush", 6 },
  { 124, 60, "bush", 5 },
}
local GREENS = { palette.grass, palette.christi, palette.spring }

-- The hill's flanks beside the portals, from the ground up to a shoulder behind the portal's face, and in over the
-- walls to the vault's edge.
local function hill_flanks(length)
  local grass, crest = palette.mix(palette.grass, palette.mint, 0.3), palette.mix(palette.lime, palette.mint, 0.4)
  return {
    shapes.group { mirror = "x", structures.sheet(FLANK, length, grass, crest, HILL) },
    structures.planting { plants = PLANTING, length = length, right = FLANK, left = FLANK, greens = GREENS },
  }
end

-- Flat posters on both walls between the ribs, in the style's colours, clear of the piece's ends.
local function posters(colors)
  if not colors then
    return false
  end
  local parts = {}
  for index, z in ipairs { 60, 120 } do
    parts[index] = shapes.quad {
      size = { 16, 10 }, turn = { 0, 90, 0 }, at = { HALF_WIDTH - 0.1, 21, z }, color = colors[index],
      top = palette.white,
    }
  end
  return shapes.group { mirror = "x", parts }
end

-- One piece of the tunnel, 180 long: "tiled", "brick" or "mosaic".
function tube.piece(name)
  local style = style_of(name)
  local length = tube.LENGTH
  -- Only their faces towards the track are drawn: the walls hide the rest.
  local lamp = shapes.quad { size = { 5, 2.4 }, turn = { 0, 90, 0 }, color = style.lamp, glows = true }
  local parts = {
    structures.sheet(vault_face(), length, style.lining, style.lining_top, CROWN, WALKWAY),
    hill_flanks(length),
    -- Ribs of the vault, every 60.
    structures.along(shapes.extrusion {
      outline = structures.vault(HALF_WIDTH - 2, SPRING, CROWN - 2, 2, HIDDEN_STEPS), depth = 3, color = style.rib,
    }, 30, 60, 3),
    shapes.group {
      mirror = "x",
      -- The walkway beside the track, with its edge picked out.
      structures.walkway(HALF_WIDTH, WALKWAY, length, style.walkway, 0.1),
      shapes.quad {
        size = { 1, length }, turn = { 90, 0, 0 }, at = { structures.EDGE + 0.8, 3.65, length / 2 },
        color = palette.sun,
      },
      shapes.quad {
        size = { length, 4 }, turn = { 0, 90, 0 }, at = { HALF_WIDTH - 0.05, 14, length / 2 }, color = style.band,
      },
      shapes.box { size = { 1.6, 1.6, length }, at = { HALF_WIDTH - 0.8, 27, length / 2 }, color = palette.stroking },
      structures.along(shapes.group { at = { HALF_WIDTH - 0.1, 34, 0 }, lamp }, 15, 30, 6),
    },
    posters(style.posters),
  }
  return structures.piece { length = length, roof = CROWN - 4, parts = parts }
end

-- The hill's turf over a portal's coping, a little inside its edges, with bushes along it: a flight leaving the tunnel
-- looks down on it, and not on a bare pale ledge as wide as the screen. The bushes stay below a flight's feet.
local BROW_BUSHES = { { -62, 1, 5 }, { -40, -1, 6 }, { -18, 1, 4 }, { 6, -1, 5 }, { 30, 1, 6 }, { 52, -1, 5 } }
local function brow(half, y, z, depth)
  local parts = {
    shapes.box {
      size = { 2 * half, 2, depth }, bevel = 0.6, at = { 0, y, z }, color = palette.christi,
      top = palette.mix(palette.grass, palette.mint, 0.3),
    },
  }
  for index, bush in ipairs(BROW_BUSHES) do
    local x, offset, size = bush[1], bush[2], bush[3]
    local green = GREENS[index % #GREENS + 1]
    parts[#parts + 1] = shapes.sphere {
      radius = 1, sides = 5, scale = { size * 1.2, size * 0.8, size * 0.7 }, at = { x, y + 1 + size * 0.4, z + offset },
      color = palette.darker(green, 0.15), top = green,
    }
  end
  return parts
end

-- The face of a portal, standing across z = 0 and `depth` deep towards `facing` (-1 before the tunnel, +1 after it).
function tube.portal(name, facing)
  local style = style_of(name)
  local depth, half = 6, 72
  local top = HILL + 2
  local outline = { { half, structures.GROUND }, { half, top }, { -half, top }, { -half, structures.GROUND },
    { -HALF_WIDTH, structures.GROUND } }
  structures.ellipse(0, SPRING, HALF_WIDTH, CROWN - SPRING, 180, 0, 12, outline)
  outline[#outline + 1] = { HALF_WIDTH, structures.GROUND }
  local arch = {}
  structures.ellipse(0, SPRING, HALF_WIDTH + 5, CROWN + 5 - SPRING, 0, 180, 12, arch)
  local middle = facing * depth / 2
  local parts = {
    -- Its back lies in the hill, hidden from the track by the vault: left open, so that a flight leaving the tunnel
    -- looks over it at the track and not at a pale wall. The outline is even, so turning it puts the open end inside.
    shapes.extrusion {
      outline = outline, depth = depth, back = false, turn = { 0, facing > 0 and 0 or 180, 0 }, at = { 0, 0, middle },
      color = style.face, top = palette.white,
    },
    -- The arch's trim and keystone, proud of the face.
    shapes.tube { path = arch, radius = 2.2, sides = 6, at = { 0, 0, facing * (depth + 0.6) }, color = style.trim },
    shapes.box {
      size = { 8, 10, 3 }, bevel = 0.8, at = { 0, CROWN + 4, facing * (depth + 1) }, color = style.trim,
      top = palette.lighter(style.trim, 0.3),
    },
    shapes.box {
      size = { 2 * half + 6, 4, depth + 4 }, bevel = 1, at = { 0, top + 1, facing * (depth + 4) / 2 },
      color = palette.lighter(style.face, 0.2),
    },
    brow(half, top + 3, facing * (depth + 4) / 2, depth + 1),
    shapes.group {
      mirror = "x",
      shapes.box {
        size = { 8, top - structures.GROUND, depth + 2 }, bevel = 1,
        at = { half - 4, (top + structures.GROUND) / 2, facing * (depth + 2) / 2 },
        color = palette.lighter(style.face, 0.15), top = palette.white,
      },
      shapes.sphere { radius = 2, sides = 8, at = { HALF_WIDTH + 8, SPRING - 8, facing * (depth + 1.5) }, color = style.lamp,
        glows = true },
      shapes.box { size = { 3, 3, 4 }, at = { HALF_WIDTH + 8, SPRING - 11, facing * (depth + 0.5) }, color = palette.stroking },
    },
  }
  return structures.piece { parts = parts }
end

return tube
