-- The station that the track runs through: a roof over all three lanes on columns beside the track, a concourse and
-- the station's walls on both sides. The platforms in the lanes are the track's own obstacles.
--
-- The roof's underside is at 70; under it the camera keeps below 65. Start and end pieces are one block long, with
-- the roof beginning 15 into the start piece and ending 15 before the end of the end piece, where the shade of the
-- ground under it fades; the middle pieces are two blocks.

local structures = require "themes.works.structures"

local station = {}

station.UNDERSIDE = structures.CLEARANCE
local COLUMN_X = 38
local COLUMN_STEP = 45
local WALL_X = 60
local OVERHANG = 15

station.STYLES = {
  -- Steel and glass, with a red fascia and a clock over the entrance.
  canopy = {
    roof_kind = "flat",
    roof = palette.chrome, roof_top = palette.white, fascia = palette.ruby, column = palette.royale,
    light = palette.sky, wall = palette.cream, wall_top = palette.white, base = palette.pigeon, window = palette.smurf,
    floor = palette.mix(palette.sand, palette.white, 0.5), lamp = palette.glow, bench = palette.boston,
  },
  -- An old timber hall with a tiled, pitched roof.
  timber = {
    roof_kind = "pitched", braces = true,
    roof = palette.brick, roof_top = palette.peach, fascia = palette.bark, column = palette.bark,
    light = palette.timber, wall = palette.sand, wall_top = palette.cream, base = palette.brick, window = palette.peacock,
    floor = palette.desert, lamp = palette.orange, bench = palette.crimson,
  },  -- A grand hall under a barrel vault of glass on green iron ribs.
  vault = {
    roof_kind = "vault",
    roof = palette.sky, roof_top = palette.mix(palette.sky, palette.cloud, 0.5), fascia = palette.christi, column = palette.avocado,
    light = palette.mint, wall = palette.cream, wall_top = palette.white, base = palette.christi, window = palette.smurf,
    floor = palette.mix(palette.cream, palette.smoke, 0.3), lamp = palette.glow, bench = palette.timber,
    rib = palette.christi,
  },
}

-- The vault's springing line and rise, over the ceiling; its ribs stand 1 proud of its crown, at the ceiling of a flight.
local VAULT_SPRING = 3
local VAULT_RISE = structures.CEILING - 1 - station.UNDERSIDE - VAULT_SPRING
local VAULT_STEPS = 10
-- Where the glazing bars lie on the vault: degrees round from the right springing line.
local GLAZING_BARS = { 30, 60, 90, 120, 150 }
-- Along z, between the glazing bars of a flat roof's skylight.
local SKYLIGHT_BAR = 9

-- Where the first column at or after `from` stands: columns stand halfway between the multiples of COLUMN_STEP.
local function first_column(from)
  return math.ceil((from - COLUMN_STEP / 2) / COLUMN_STEP) * COLUMN_STEP + COLUMN_STEP / 2
end

local function columns(style, from, to)
  local parts = {}
  local first = first_column(from)
  for z = first, to - 1, COLUMN_STEP do
    parts[#parts + 1] = shapes.group {
      mirror = "x",
      at = { 0, 0, z },
      structures.support {
        shapes.box {
          size = { 3, station.UNDERSIDE, 3 }, bevel = 0.6, at = { COLUMN_X, station.UNDERSIDE / 2, 0 },
          color = style.column,
        },
        style.braces and shapes.box {
          size = { 1.4, 14, 1.4 }, turn = { 0, 0, 45 }, at = { COLUMN_X - 4.5, station.UNDERSIDE - 5, 0 },
          color = style.column,
        } or false,
      },
      -- A bench against the column, facing the track.
      shapes.box { size = { 3, 1, 12 }, at = { COLUMN_X + 4, 3.6, 11 }, color = style.bench },
      shapes.box { size = { 1, 4, 12 }, at = { COLUMN_X + 5.5, 5.6, 11 }, color = style.bench },
      shapes.box { size = { 2.4, 3, 1 }, at = { COLUMN_X + 4, 1.9, 11 }, color = palette.iron },
    }
  end
  return parts
end

-- A shell of glass over the whole width, and an iron rib across it at every column.
local function vault(style, from, to)
  local length, middle = to - from, (from + to) / 2
  local base, half = station.UNDERSIDE + VAULT_SPRING, WALL_X + 4
  local function shell(thickness)
    local points = structures.ellipse(0, base, half, VAULT_RISE, 0, 180, VAULT_STEPS)
    structures.ellipse(0, base, half - thickness, VAULT_RISE - thickness, 180, 0, VAULT_STEPS, points)
    return points
  end
  local parts = {
    shapes.extrusion { outline = shell(1.5), depth = length, at = { 0, 0, middle }, color = style.roof,
      top = style.roof_top },
  }
  local first = first_column(from)
  for z = first, to - 1, COLUMN_STEP do
    parts[#parts + 1] = shapes.extrusion {
      outline = structures.ellipse(0, base, half + 1, VAULT_RISE + 1, 0, 180, VAULT_STEPS,
        structures.ellipse(0, base, half - 0.5, VAULT_RISE - 0.5, 180, 0, VAULT_STEPS)),
      depth = 2.4, at = { 0, 0, z }, color = style.rib,
    }
  end
  -- Glazing bars along the shell, so that a flight over it sees panes between the ribs and not one white sheet.
  for _, angle in ipairs(GLAZING_BARS) do
    local radians = math.rad(angle)
    local slope = math.deg(math.atan(-VAULT_RISE * math.cos(radians), half * math.sin(radians)))
    parts[#parts + 1] = shapes.box {
      size = { 1.4, 0.8, length }, turn = { 0, 0, slope },
      at = { half * math.cos(radians), base + VAULT_RISE * math.sin(radians), middle }, color = style.rib,
    }
  end
  return parts
end

-- What stands on a flat roof, seen by a flight over it: a rib across at every column, glazing bars over the skylight
-- down the middle, and a vent on either side between the columns.
local function flat_roof_top(style, from, to)
  local top = station.UNDERSIDE + 6
  local parts = {}
  local first = first_column(from)
  for z = first, to - 1, COLUMN_STEP do
    parts[#parts + 1] = shapes.box {
      size = { 2 * WALL_X + 4, 1, 2 }, at = { 0, top + 0.5, z }, color = style.column, top = style.column,
    }
  end
  for z = from + SKYLIGHT_BAR / 2, to - 1, SKYLIGHT_BAR do
    parts[#parts + 1] = shapes.box { size = { 34.4, 0.6, 0.8 }, at = { 0, top + 5.2, z }, color = style.column }
  end
  for z = first - COLUMN_STEP / 2, to - 1, COLUMN_STEP do
    if z - 4 > from then
      parts[#parts + 1] = shapes.group {
        mirror = "x",
        at = { 0, 0, z },
        shapes.box { size = { 8, 3, 8 }, bevel = 0.6, at = { 44, top + 1.5, 0 }, color = palette.pigeon,
          top = palette.smoke },
        shapes.box { size = { 10, 0.8, 10 }, bevel = 0.3, at = { 44, top + 3.4, 0 }, color = style.column },
      }
    end
  end
  return parts
end

local function roof(style, from, to)
  local length, middle = to - from, (from + to) / 2
  local underside = station.UNDERSIDE
  local parts = {
    -- The ceiling and its lamps over the side lanes.
    shapes.box { size = { 2 * WALL_X, 3, length }, at = { 0, underside + 1.5, middle }, color = style.light },
    shapes.group {
      mirror = "x",
      shapes.quad { size = { 1.6, length - 4 }, turn = { -90, 0, 0 }, at = { 20, underside - 0.05, middle },
        color = style.lamp, glows = true },
      shapes.box { size = { 2, 6, length }, at = { WALL_X, underside + 2, middle }, color = style.fascia },
    },
  }
  if style.roof_kind == "vault" then
    parts[#parts + 1] = vault(style, from, to)
  elseif style.roof_kind == "pitched" then
    local pitch = { { -WALL_X - 4, underside + 3 }, { WALL_X + 4, underside + 3 }, { 0, underside + 22 } }
    parts[#parts + 1] = shapes.extrusion {
      outline = pitch, depth = length + 6, at = { 0, 0, middle }, color = style.roof, top = style.roof_top,
    }
  else
    parts[#parts + 1] = shapes.box {
      size = { 2 * WALL_X + 4, 3, length + 4 }, bevel = 1, at = { 0, underside + 4.5, middle }, color = style.roof,
      top = style.roof_top,
    }
    parts[#parts + 1] = shapes.box {
      size = { 34, 6, length }, bevel = 1.5, at = { 0, underside + 8, middle }, color = palette.sky,
      top = palette.cloud,
    }
    parts[#parts + 1] = flat_roof_top(style, from, to)
  end
  return parts
end

-- The concourse floor and the station's walls, with windows every column and posters between.
local function sides(style, from, to)
  local length, middle = to - from, (from + to) / 2
  local window = shapes.box { size = { 0.6, 16, 12 }, color = style.window, top = palette.cloud }
  local poster = shapes.box { size = { 0.6, 12, 8 }, color = palette.bubblegum, top = palette.sun }
  local first = first_column(from)
  local count = math.floor((to - 1 - first) / COLUMN_STEP) + 1
  return shapes.group {
    mirror = "x",
    structures.floor(WALL_X, from, to, style.floor, palette.sun),
    shapes.box {
      size = { 4, station.UNDERSIDE, length }, at = { WALL_X + 2, station.UNDERSIDE / 2, middle }, color = style.wall,
      top = style.wall_top,
    },
    shapes.box { size = { 4.4, 8, length }, at = { WALL_X + 2, 4, middle }, color = style.base },
    shapes.group { at = { WALL_X - 0.2, 30, 0 }, structures.along(window, first, COLUMN_STEP, count) },
    shapes.group { at = { WALL_X - 0.2, 14, 0 }, structures.along(poster, first + COLUMN_STEP / 2 - 22.5 + 11, COLUMN_STEP,
      count) },
  }
end

-- The face where the roof begins or ends, `outwards` along z: a fascia across the track with the station's clock on
-- top, where the camera passes well under it.
local function gable(style, z, outwards)
  local clock = station.UNDERSIDE + 14
  return {
    shapes.box { size = { 2 * WALL_X + 8, 8, 2 }, at = { 0, station.UNDERSIDE + 3, z + outwards }, color = style.fascia },
    shapes.box { size = { 16, 14, 2 }, bevel = 0.8, at = { 0, clock, z + outwards * 4 }, color = style.fascia },
    shapes.cylinder {
      radius = 5.5, height = 1.4, sides = 16, turn = { 90, 0, 0 }, at = { 0, clock, z + outwards * 5.2 },
      color = palette.white,
    },
    shapes.box { size = { 0.8, 4, 0.4 }, at = { 0, clock + 1.6, z + outwards * 6.1 }, color = palette.stroking },
    shapes.box { size = { 3, 0.8, 0.4 }, at = { 1.3, clock, z + outwards * 6.1 }, color = palette.stroking },
    -- The ends of the walls.
    shapes.group {
      mirror = "x",
      shapes.box { size = { 8, station.UNDERSIDE + 6, 4 }, at = { WALL_X + 2, (station.UNDERSIDE + 6) / 2, z },
        color = style.fascia },
    },
  }
end

-- Beyond the station's walls, so that a flight over it sees more than bare ground at the roof's sides: scrub, stones
-- and the stacks and drums that the works leave there. Laid out over a middle piece; one of a block takes its first
-- half.
local OUTSIDE = {
  { 72, 20, "bush", 9 },
  { 76, 110, "stack", 16 },
  { 82, 65, "tree", 20 },
  { 88, 160, "drum", 9 },
  { 94, 35, "boulder", 7 },
  { 100, 135, "bush", 10 },
  { 106, 80, "stack", 14 },
  { 112, 5, "tree", 22 },
  { 118, 120, "bush", 8 },
  { 124, 50, "drum", 8 },
  { 122, 170, "tree", 18 },
}

-- One piece: style "canopy", "timber" or "vault", and sequence "start", "mid" or "end".
function station.piece(name, sequence)
  local style = station.STYLES[name] or error("There is no station '" .. tostring(name) .. "'.")
  local length, from, to = structures.span(sequence, OVERHANG)
  local parts = {
    structures.side_ground(length, palette.mix(style.floor, palette.smoke, 0.4)),
    structures.yard(OUTSIDE, length, 180),
    columns(style, from, to),
    roof(style, from, to),
    sides(style, from, to),
  }
  if sequence == "start" then
    parts[#parts + 1] = gable(style, from, -1)
  elseif sequence == "end" then
    parts[#parts + 1] = gable(style, to, 1)
  end
  return structures.piece { length = length, roof = station.UNDERSIDE - 2, parts = parts, cover_from = from,
    cover_to = to }
end

return station
