-- The fish market that the track runs through: a row of gabled bays over all three lanes, their ridges across the
-- track, on cast-iron columns beside it, with market stalls under striped awnings on both sides and bunting strung
-- under the roof. The platforms in the lanes are the track's own obstacles.
--
-- The bays' tie beams are at 70, over which the camera never rises inside. Start and end pieces are one block long,
-- the roof beginning 15 into the start piece and ending 15 before the end of the end piece; middle pieces are two.

local structures = require "themes.works.structures"

local market = {}

market.UNDERSIDE = structures.CLEARANCE
local COLUMN_X = 38
local BAY = 45 -- Along z: one gable, one pair of columns.
local WALL_X = 62
local OVERHANG = 15
-- A skylight on each slope of a bay: across it, along z, and how far out its middle is.
local SKYLIGHT = { 22, 24, 32 }
local RIDGE = 18 -- Of each bay, over its tie beam: its tiles' top stays under a flight (structures.CEILING).

market.STYLES = {
  -- Navy iron, a red-tiled roof and blue-and-white awnings.
  harbour = {
    column = palette.oxford, beam = palette.midnight, roof = palette.crimson, roof_top = palette.coral,
    gable = palette.cream, glass = palette.smurf, awning = { palette.push, palette.white }, stall = palette.timber,
    floor = palette.mix(palette.smoke, palette.sand, 0.5), flags = { palette.sun, palette.ruby, palette.push },
  },
  -- Green iron, a slate roof and yellow-and-white awnings.
  green = {
    column = palette.avocado, beam = palette.verdun, roof = palette.iron, roof_top = palette.slate,
    gable = palette.sand, glass = palette.bulbasaur, awning = { palette.yolk, palette.white }, stall = palette.bark,
    floor = palette.mix(palette.desert, palette.sand, 0.5), flags = { palette.coral, palette.white, palette.teal },
  },
}

-- The bays whose middles lie within `from` to `to`.
local function bay_middles(from, to)
  local list = {}
  local first = math.ceil((from - BAY / 2) / BAY) * BAY + BAY / 2
  for z = first, to - 1, BAY do
    list[#list + 1] = z
  end
  return list
end

-- One bay across the track: its gable ends facing along the track, a glazed band under the ridge, and the tie beam.
local function bay(style, z)
  local half = WALL_X + 4
  local bottom = market.UNDERSIDE + 2
  local slope = math.sqrt(half * half + RIDGE * RIDGE)
  local angle = math.deg(math.atan(RIDGE, half))
  return shapes.group {
    at = { 0, 0, z },
    -- The tie beam and the eaves beam over the columns.
    shapes.box { size = { 2 * WALL_X, 2, 2 }, at = { 0, market.UNDERSIDE + 1, -BAY / 2 + 1 }, color = style.beam },
    shapes.box { size = { 2 * half, 3, BAY }, at = { 0, bottom, 0 }, color = style.beam, top = style.column },
    -- The two slopes, from the eaves beside the track up to the ridge over the middle lane.
    shapes.group {
      mirror = "x",
      shapes.box {
        size = { slope, 1.6, BAY + 1 }, turn = { 0, 0, -angle }, at = { half / 2, bottom + RIDGE / 2 + 1.5, 0 },
        color = style.roof, top = style.roof_top,
      },
      shapes.quad { size = { 8, BAY - 4 }, turn = { -90, 0, 0 }, at = { 20, market.UNDERSIDE - 0.05, 0 },
        color = palette.glow, glows = true },
      -- Seen from a flight: a skylight down each slope and the lead over the joint with the next bay.
      shapes.box {
        size = { SKYLIGHT[1], 0.6, SKYLIGHT[2] }, turn = { 0, 0, -angle },
        at = { SKYLIGHT[3], bottom + 1.5 + RIDGE * (1 - SKYLIGHT[3] / half) + 0.8, 0 }, color = style.glass,
        top = palette.mix(style.glass, palette.cloud, 0.5),
      },
      shapes.box {
        size = { slope, 0.6, 1.6 }, turn = { 0, 0, -angle }, at = { half / 2, bottom + RIDGE / 2 + 2.3, BAY / 2 },
        color = style.beam,
      },
    },
    -- The gable's wall at the far end of the bay, under the slopes, glazed in the middle.
    shapes.extrusion {
      outline = { { -half, 0 }, { half, 0 }, { 0, RIDGE } }, depth = 1, at = { 0, bottom + 1.5, BAY / 2 - 0.5 },
      color = style.gable, top = palette.white,
    },
    shapes.extrusion {
      outline = { { -14, 0 }, { 14, 0 }, { 0, 11 } }, depth = 1.2, at = { 0, bottom + 6, BAY / 2 - 0.5 },
      color = style.glass, top = palette.cloud,
    },
  }
end

local function columns(style, middles)
  local parts = {}
  for _, z in ipairs(middles) do
    parts[#parts + 1] = shapes.group {
      mirror = "x",
      at = { 0, 0, z - BAY / 2 + 1 },
      -- Thin and passed at speed: six sides read as round.
      structures.support(shapes.cylinder { radius = 1.3, height = market.UNDERSIDE, sides = 6,
        at = { COLUMN_X, market.UNDERSIDE / 2, 0 }, color = style.column }),
      shapes.cylinder { radius = 2.2, height = 2, sides = 6, at = { COLUMN_X, 1.6, 0 }, color = style.beam },
      -- A curved bracket under the beam, and a lantern hung from it.
      shapes.tube { path = { { COLUMN_X, market.UNDERSIDE - 12, 0 }, { COLUMN_X - 4, market.UNDERSIDE - 3, 0 },
        { COLUMN_X - 12, market.UNDERSIDE - 0.5, 0 } }, radius = 0.6, sides = 3, color = style.column },
      shapes.box { size = { 0.3, 5, 0.3 }, at = { COLUMN_X - 6, market.UNDERSIDE - 4, 0 }, color = palette.stroking },
      shapes.sphere { radius = 1.5, sides = 5, at = { COLUMN_X - 6, market.UNDERSIDE - 7.5, 0 }, color = palette.sun,
        glows = true },
    }
  end
  return parts
end

-- A stall under its striped awning, facing the track, with its counter of fish on ice.
local function stall(style, z)
  local stripes = {}
  for index = 0, 5 do
    stripes[#stripes + 1] = shapes.quad {
      size = { 9, 3 }, turn = { 90, 0, -20 }, at = { WALL_X - 8, 21, z - 7.5 + index * 3 },
      color = style.awning[index % 2 + 1],
    }
  end
  return shapes.group {
    stripes,
    shapes.box { size = { 5, 6, 14 }, at = { WALL_X - 9, 3.6, z }, color = style.stall, top = palette.desert },
    shapes.box { size = { 4, 0.8, 13 }, at = { WALL_X - 9.3, 7, z }, color = palette.cloud },
    shapes.row { shapes.quad { size = { 2, 2.4 }, turn = { 90, 0, 0 }, color = palette.pigeon }, count = 4,
      step = { 0, 0, 3 }, at = { WALL_X - 9.6, 7.5, z - 4.5 } },
  }
end

-- The face towards the track and the top of a wall along z, of `size`, for the right of the track.
local function wall_faces(size, at, color, top)
  local width, height, length = size[1], size[2], size[3]
  return shapes.group {
    at = at,
    shapes.quad { size = { length, height }, turn = { 0, 90, 0 }, at = { -width / 2, 0, 0 }, color = color,
      top = top },
    shapes.quad { size = { width, length }, turn = { 90, 0, 0 }, at = { 0, height / 2, 0 }, color = top or color },
  }
end

-- The market's floor and the low back walls of its stalls on both sides.
local function sides(style, from, to, middles)
  local length, middle = to - from, (from + to) / 2
  local parts = {
    structures.floor(WALL_X, from, to, style.floor, palette.white),
    -- The back walls show only their faces towards the track and their tops: the roof and the end walls hide the rest.
    wall_faces({ 4, 26, length }, { WALL_X + 2, 13, middle }, style.gable, palette.white),
    wall_faces({ 4.4, 6, length }, { WALL_X + 2, 3, middle }, style.beam),
  }
  for _, z in ipairs(middles) do
    parts[#parts + 1] = stall(style, z)
  end
  return shapes.group { mirror = "x", parts }
end

-- Bunting strung across the market under the beams, well over the camera.
local function bunting(style, middles)
  local parts = {}
  for _, z in ipairs(middles) do
    local flags = {}
    for index = 0, 10 do
      local x = -50 + index * 10
      flags[#flags + 1] = shapes.extrusion {
        outline = { { -2, 0 }, { 2, 0 }, { 0, -3.6 } }, depth = 0.2, at = { x, market.UNDERSIDE - 1.4, z },
        color = style.flags[index % #style.flags + 1],
      }
    end
    parts[#parts + 1] = flags
  end
  return parts
end

-- The end where the roof begins or ends, `outwards` along z: a painted board over the track, with the market's
-- clock on top, under a flight (structures.CEILING), and the stepped end walls.
local function gable(style, z, outwards)
  local clock = market.UNDERSIDE + 13
  return {
    shapes.box { size = { 2 * WALL_X + 8, 6, 2 }, at = { 0, market.UNDERSIDE + 3, z + outwards }, color = style.beam },
    shapes.box { size = { 40, 6, 1.2 }, bevel = 0.5, at = { 0, market.UNDERSIDE + 9, z + outwards * 2 },
      color = style.gable, top = palette.white },
    shapes.row { shapes.extrusion { outline = shapes.star(5, 2, 0.9), depth = 0.5, color = style.flags[1] },
      count = 5, step = { 8, 0, 0 }, at = { -16, market.UNDERSIDE + 9, z + outwards * 2.8 } },
    shapes.cylinder { radius = 5, height = 1.4, sides = 16, turn = { 90, 0, 0 }, at = { 0, clock + 4, z + outwards * 2 },
      color = palette.white },
    shapes.box { size = { 0.8, 3.6, 0.4 }, at = { 0, clock + 5.4, z + outwards * 2.9 }, color = palette.stroking },
    shapes.box { size = { 2.8, 0.8, 0.4 }, at = { 1.2, clock + 4, z + outwards * 2.9 }, color = palette.stroking },
    shapes.group {
      mirror = "x",
      shapes.box { size = { 8, 34, 4 }, at = { WALL_X + 2, 17, z }, color = style.gable, top = palette.white },
      shapes.box { size = { 8, 6, 4 }, at = { WALL_X + 2, 37, z }, color = style.column },
    },
  }
end

-- The quay beyond the market's walls, so that a flight over it sees more than bare paving at the roof's sides: the
-- fishermen's stacked timber and drums of rope, and the weeds that grow between. Laid out over a middle piece; one of
-- a block takes its first half.
local QUAY = {
  { 74, 30, "drum", 9 },
  { 78, 120, "stack", 16 },
  { 84, 75, "drum", 8 },
  { 90, 160, "bush", 8 },
  { 96, 10, "stack", 14 },
  { 102, 95, "boulder", 7 },
  { 108, 140, "drum", 10 },
  { 114, 55, "bush", 9 },
  { 120, 175, "stack", 12 },
  { 124, 110, "bush", 7 },
}

-- One piece: style "harbour" or "green", and sequence "start", "mid" or "end".
function market.piece(name, sequence)
  local style = market.STYLES[name] or error("There is no market '" .. tostring(name) .. "'.")
  local length, from, to = structures.span(sequence, OVERHANG)
  local middles = bay_middles(from, to)
  local parts = {
    -- The market's floor covers it inside the walls.
    structures.side_ground(length, palette.mix(style.floor, palette.rock, 0.35), nil, 50),
    structures.yard(QUAY, length, 180),
    columns(style, middles),
    sides(style, from, to, middles),
    bunting(style, middles),
  }
  for _, z in ipairs(middles) do
    parts[#parts + 1] = bay(style, z)
  end
  if sequence == "start" then
    parts[#parts + 1] = gable(style, from, -1)
  elseif sequence == "end" then
    parts[#parts + 1] = gable(style, to, 1)
  end
  return structures.piece { length = length, roof = market.UNDERSIDE - 2, parts = parts, cover_from = from,
    cover_to = to }
end

return market
