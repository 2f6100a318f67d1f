-- The tunnel through the sea cliff: an old smugglers' cut, its rock propped by timber frames hung with lanterns, and
-- the portals where the track goes into the cliff and comes out of it. Pieces are 180 long.
--
-- The vault keeps the shipped tunnel's clearances: the camera, 33 over a runner on a train's roof, stays below it in
-- every lane, and the cover inside ends 4 under the crown.

local structures = require "themes.works.structures"

local cave = {}

cave.LENGTH = 180
local HALF_WIDTH = 46
local SPRING = 34
local CROWN = 70
local BOARDWALK = 2.6 -- The boardwalk's top, where the walls' feet are.
local FOOT = 6 -- How far up the wall the shade at its foot fades out.
local CLIFF = 96 -- The cliff's top over the tunnel, hidden behind the portals' faces.
-- The top of a portal's face, under its brow of turf: low enough that a flight passes over the brow, and that from
-- above, leaving the cut, it looks down on the turf and a band of rock and not on a wall.
local BROW = 80

cave.STYLES = {
  -- Pale sandstone with oak props and warm lanterns.
  sandstone = {
    rock = palette.mix(palette.desert, palette.sand, 0.4), rock_top = palette.sand, prop = palette.bark,
    lamp = palette.yolk, walk = palette.mix(palette.timber, palette.rock, 0.4), cliff = palette.desert,
    cliff_top = palette.mix(palette.grass, palette.lime, 0.4), trim = palette.timber,
  },
  -- Dark slate, with tarred props and white lanterns.
  slate = {
    rock = palette.mix(palette.tuna, palette.storm, 0.5), rock_top = palette.pigeon, prop = palette.stroking,
    lamp = palette.glow, walk = palette.iron, cliff = palette.mix(palette.pigeon, palette.desert, 0.35),
    cliff_top = palette.mix(palette.christi, palette.spring, 0.5), trim = palette.crimson,
  },
}

local function style_of(name)
  return cave.STYLES[name] or error("There is no cave '" .. tostring(name) .. "'.")
end

-- The rock inside the cut, from the foot of the left wall over the crown to the foot of the right one. Its back and
-- the cliff over it are left out: the track never sees them, and a flight over the cut looks down into it instead of at a
-- slab of rock.
local function vault_face()
  return structures.vault_face(HALF_WIDTH, SPRING, CROWN, BOARDWALK, FOOT)
end

-- Gorse, boulders and a few stunted trees on the cliff's shoulders, so that a flight over the cut looks down on the
-- clifftop and not on two bare slabs. All of it stands beyond the cut's walls, out of the track's sight inside and
-- clear of a flight's path.
local CLIFFTOP = {
  { 54, 25, "bush", 5 },
  { 52, 95, "boulder", 5 },
  { 56, 150, "bush", 6 },
  { 62, 120, "boulder", 6 },
  { 64, 55, "bush", 4 },
  { 70, 75, "tree", 13 },
  { 74, 5, "bush", 5 },
  { 76, 170, "tree", 12 },
  { 80, 140, "bush", 6 },
  { 84, 100, "bush", 4 },
  { 88, 40, "boulder", 8 },
  { 92, 115, "tree", 11 },
  { 94, 70, "bush", 5 },
  { 106, 140, "boulder", 5 },
}

-- The cliff's steep sides, out beyond the cut's walls, and its shoulders in to the cut's edge.
local function cliff_sides(style, length)
  local right = { { structures.SIDE, structures.GROUND }, { 112, 40 }, { 100, 70 }, { HALF_WIDTH, 70 } }
  local left = { { -HALF_WIDTH, 64 }, { -104, 64 }, { -116, 30 }, { -structures.SIDE, structures.GROUND } }
  local function side(points)
    return structures.sheet(points, length, style.cliff, style.cliff_top, CLIFF)
  end
  return {
    side(right),
    side(left),
    structures.planting {
      plants = CLIFFTOP, length = length, right = right, left = left, rock = palette.lighter(style.cliff, 0.1),
      greens = {
        palette.darker(style.cliff_top, 0.2), palette.mix(palette.christi, palette.yolk, 0.25), palette.avocado,
      },
    },
  }
end

-- A timber frame across the cut: a bent timber that hugs the rock from the boardwalk up over the crown, with a lantern
-- hung from it on each side. A straight cap beam across the cut would hang where the camera rides over a train's roof.
local RIB = 1.5 -- Of the timber, out from the rock: thicker, and the camera over a roof in a side lane meets it.
local function prop_frame(style)
  return shapes.group {
    shapes.group {
      mirror = "x",
      shapes.box { size = { 0.3, 7, 0.3 }, at = { HALF_WIDTH - 6, 47, 1.5 }, color = palette.stroking },
      shapes.sphere { radius = 1.4, sides = 5, at = { HALF_WIDTH - 6, 43, 1.5 }, color = style.lamp, glows = true },
    },
    shapes.extrusion {
      outline = structures.vault(HALF_WIDTH - RIB, SPRING, CROWN - RIB, RIB, 8), depth = 2.4, color = style.prop,
    },
  }
end

-- One piece of the cut, 180 long.
function cave.piece(name)
  local style = style_of(name)
  local length = cave.LENGTH
  local parts = {
    structures.sheet(vault_face(), length, style.rock, style.rock_top, CROWN, BOARDWALK),
    cliff_sides(style, length),
    structures.along(prop_frame(style), 22.5, 45, 4),
    shapes.group {
      mirror = "x",
      -- The boardwalk beside the track.
      structures.walkway(HALF_WIDTH, BOARDWALK, length, style.walk, 0.15),
      -- Ropes along the walls, slung between the props.
      structures.along(shapes.tube {
        path = { { HALF_WIDTH - 1.2, 18, 0 }, { HALF_WIDTH - 1.2, 15, 22.5 }, { HALF_WIDTH - 1.2, 18, 45 } },
        radius = 0.35, sides = 3, color = palette.desert,
      }, 22.5, 45, 3),
      -- Barrels stacked against the wall now and then.
      structures.along(shapes.group {
        shapes.cylinder { radius = 2, height = 4.4, sides = 6, at = { HALF_WIDTH - 4, 4.8, 0 }, color = style.trim },
        shapes.cylinder { radius = 2, height = 4.4, sides = 6, at = { HALF_WIDTH - 4, 4.8, 4.6 }, color = palette.timber },
      }, 45, 90, 2),
    },
  }
  return structures.piece { length = length, roof = CROWN - 4, parts = parts }
end

-- The cliff's face where the cut begins or ends, across z = 0 and `depth` deep towards `facing` (-1 before the tunnel,
-- +1 after it): rough rock around a timber-framed mouth, with a lantern either side and the cliff's grassy brow.
function cave.portal(name, facing)
  local style = style_of(name)
  local depth, half = 8, 130
  local outline = { { half, structures.GROUND }, { half, 44 }, { 90, 74 }, { 40, BROW }, { -40, BROW },
    { -96, 70 }, { -half, 40 }, { -half, structures.GROUND }, { -HALF_WIDTH, structures.GROUND } }
  structures.ellipse(0, SPRING, HALF_WIDTH, CROWN - SPRING, 180, 0, 12, outline)
  outline[#outline + 1] = { HALF_WIDTH, structures.GROUND }
  local middle = facing * depth / 2
  local face = facing * (depth + 0.8)
  local parts = {
    shapes.extrusion { outline = outline, depth = depth, at = { 0, 0, middle }, color = style.cliff,
      top = palette.lighter(style.cliff, 0.25) },
    -- The brow of turf over the face, overhanging it a little.
    shapes.box { size = { 84, 5, depth + 6 }, bevel = 2, at = { 0, BROW + 1, facing * (depth + 6) / 2 },
      color = style.cliff_top, top = palette.lighter(style.cliff_top, 0.3) },
    -- Boulders at its foot, well outside the track.
    shapes.group {
      mirror = "x",
      shapes.sphere { radius = 1, sides = 7, scale = { 14, 10, 8 }, at = { HALF_WIDTH + 22, 5, face + facing * 4 },
        color = style.cliff, top = palette.lighter(style.cliff, 0.3) },
      shapes.sphere { radius = 1, sides = 6, scale = { 8, 6, 6 }, at = { HALF_WIDTH + 36, 3, face + facing * 8 },
        color = palette.darker(style.cliff, 0.1), top = palette.lighter(style.cliff, 0.2) },
      -- The mouth's timber frame and its lantern.
      shapes.box { size = { 3, SPRING + 14, 3 }, at = { HALF_WIDTH + 1.5, (SPRING + 14) / 2, face },
        color = style.prop },
      shapes.box { size = { 0.4, 4, 0.4 }, at = { HALF_WIDTH + 6, SPRING + 4, face + facing * 1.5 },
        color = palette.stroking },
      shapes.sphere { radius = 2, sides = 8, at = { HALF_WIDTH + 6, SPRING + 1, face + facing * 1.5 },
        color = style.lamp, glows = true },
    },
    shapes.box { size = { 2 * HALF_WIDTH + 10, 3, 3 }, at = { 0, CROWN + 2, face }, color = style.prop },
    -- A painted board over the mouth.
    shapes.box { size = { 30, 7, 1 }, bevel = 0.4, at = { 0, CROWN + 8, face + facing }, color = style.trim,
      top = palette.lighter(style.trim, 0.3) },
    shapes.row { shapes.extrusion { outline = shapes.star(4, 1.8, 0.7), depth = 0.4, color = palette.white },
      count = 3, step = { 9, 0, 0 }, at = { -9, CROWN + 8, face + facing * 1.6 } },
  }
  return structures.piece { parts = parts }
end

return cave
