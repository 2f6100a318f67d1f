-- The depot's gateway: four blocks between brick walls, with two towers and a lintel over the track in the middle. Its
-- gates stand open against the walls; the gates that close lanes are the track's own obstacles.

local structures = require "themes.works.structures"

local gates = {}

gates.LENGTH = 360
gates.MIDDLE = 180 -- Of the lintel, along z: the ground under it lies in its shadow.
local LINTEL_DEPTH = 20
local WALL_X = 34
local WALL_HEIGHT = 36
local TOWER = { x = 46, width = 20, depth = 30, height = 100 }

local function wall(from, to, style)
  local length = to - from
  return shapes.group {
    mirror = "x",
    shapes.box {
      size = { 4, WALL_HEIGHT, length }, at = { WALL_X + 2, WALL_HEIGHT / 2, (from + to) / 2 }, color = style.wall,
      top = style.wall_top,
    },
    shapes.box {
      size = { 5.6, 2, length }, bevel = 0.5, at = { WALL_X + 2, WALL_HEIGHT + 1, (from + to) / 2 }, color = style.trim,
    },
  }
end

local function tower(style)
  local slit = shapes.box { size = { 0.6, 10, 4 }, bevel = 0.3, color = palette.midnight, top = palette.royale }
  return shapes.group {
    mirror = "x",
    at = { TOWER.x, 0, gates.MIDDLE },
    shapes.box {
      size = { TOWER.width, TOWER.height, TOWER.depth }, bevel = 1.5, at = { 0, TOWER.height / 2, 0 },
      color = style.wall, top = style.wall_top,
    },
    shapes.box {
      size = { TOWER.width + 4, 4, TOWER.depth + 4 }, bevel = 1, at = { 0, TOWER.height + 1, 0 }, color = style.trim,
    },
    shapes.cone { radius = 13, height = style.spire or 14, sides = style.spire_sides or 4, turn = { 0, 45, 0 },
      at = { 0, TOWER.height + 3 + (style.spire or 14) / 2, 0 }, color = style.roof },
    shapes.group {
      at = { -TOWER.width / 2 - 0.1, 0, 0 },
      shapes.row { slit, count = 3, step = { 0, 22, 0 }, at = { 0, 40, 0 } },
    },
    shapes.sphere { radius = 2.4, sides = 8, at = { -TOWER.width / 2 - 2, 30, -TOWER.depth / 2 - 1 }, color = palette.glow,
      glows = true },
  }
end

local function lintel(style)
  local bottom = structures.CLEARANCE + 6
  local height = 16
  local front = gates.MIDDLE - LINTEL_DEPTH / 2
  return {
    shapes.box {
      size = { 2 * (TOWER.x - 2), height, LINTEL_DEPTH }, bevel = 1.5, at = { 0, bottom + height / 2, gates.MIDDLE },
      color = style.lintel, top = palette.lighter(style.lintel, 0.3),
    },
    shapes.box {
      size = { 2 * (TOWER.x - 2) - 10, 3, 1 }, at = { 0, bottom + 2.5, front - 0.5 }, color = palette.sun,
    },
    -- The works' badge: a cog of eight teeth with a star.
    shapes.extrusion {
      outline = shapes.star(8, 9, 7), depth = 1.6, bevel = 0.3, at = { 0, bottom + height / 2, front - 1 },
      color = palette.yolk,
    },
    shapes.extrusion {
      outline = shapes.star(5, 5, 2.2), depth = 1, at = { 0, bottom + height / 2, front - 2 }, color = palette.ruby,
    },
  }
end

-- A gate leaf, swung open against a wall just beyond the lintel.
local function leaf(style)
  local height, length = 56, 30
  local stripe = shapes.box { size = { 0.6, 3, length * 1.1 }, color = palette.white }
  return shapes.group {
    mirror = "x",
    at = { WALL_X - 1.2, 0, gates.MIDDLE + LINTEL_DEPTH / 2 + length / 2 + 2 },
    shapes.box { size = { 2, height, length }, bevel = 0.5, at = { 0, height / 2 + 0.6, 0 }, color = style.gate },
    shapes.group { at = { -1.1, 0, 0 }, turn = { 30, 0, 0 },
      shapes.row { stripe, count = 4, step = { 0, 13, 0 }, at = { 0, 10, 0 } } },
    shapes.box { size = { 2.6, height, 2 }, at = { 0, height / 2 + 0.6, length / 2 }, color = palette.iron },
  }
end

gates.STYLES = {
  brick = {
    wall = palette.brick, wall_top = palette.peach, trim = palette.cream, roof = palette.peacock,
    lintel = palette.oxford, gate = palette.ruby, ground = palette.smoke,
  },
  concrete = {
    wall = palette.pigeon, wall_top = palette.chrome, trim = palette.sun, roof = palette.crimson,
    lintel = palette.boston, gate = palette.orange, ground = palette.tuna,
  },
  -- Sandstone, with tall spires of green copper.
  sandstone = {
    wall = palette.desert, wall_top = palette.sand, trim = palette.white, roof = palette.teal, spire = 26,
    spire_sides = 8, lintel = palette.pit, gate = palette.christi, ground = palette.smoke,
  },
}

-- The depot's yard beyond the walls, so that a flight over the gateway looks down on more than two bare plots: stacks
-- of sleepers, cable drums and the scrub that grows round them.
local YARD = {
  { 64, 30, "stack", 20 },
  { 66, 250, "drum", 11 },
  { 72, 110, "bush", 12 },
  { 80, 320, "stack", 18 },
  { 84, 60, "drum", 10 },
  { 88, 200, "bush", 13 },
  { 98, 150, "stack", 22 },
  { 104, 285, "tree", 26 },
  { 110, 15, "bush", 11 },
  { 114, 90, "tree", 24 },
  { 118, 230, "boulder", 10 },
  { 122, 340, "bush", 12 },
}

-- The gateway, whole: "brick", "concrete" or "sandstone", or a table of a style's colours.
function gates.piece(name)
  local style = type(name) == "table" and name or gates.STYLES[name]
    or error("There are no gates '" .. tostring(name) .. "'.")
  local front, back = gates.MIDDLE - TOWER.depth / 2, gates.MIDDLE + TOWER.depth / 2
  local lamp = shapes.sphere { radius = 1.6, sides = 8, color = palette.glow, glows = true }
  return structures.piece {
    length = gates.LENGTH,
    parts = {
      structures.side_ground(gates.LENGTH, style.ground, palette.chrome),
      structures.yard(YARD, gates.LENGTH),
      wall(0, front, style),
      wall(back, gates.LENGTH, style),
      structures.support(tower(style)),
      lintel(style),
      leaf(style),
      shapes.group {
        mirror = "x",
        shapes.group { at = { WALL_X + 2, WALL_HEIGHT + 3.6, 0 }, structures.along(lamp, 22.5, 45, 3) },
        shapes.group { at = { WALL_X + 2, WALL_HEIGHT + 3.6, 0 }, structures.along(lamp, back + 22.5, 45, 3) },
      },
    },
  }
end

return gates
