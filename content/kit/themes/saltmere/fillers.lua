-- The harbour town beside the track, in three densities: the beach with its huts and boats, the harbour front with
-- its row of gabled houses on the quay, and the warehouses of the old docks. A piece is two blocks long, for one side
-- of the track; every piece meets every other at its ends with the same fence and ground, and nothing crosses z = 0 or
-- z = 180.
--
--     return fillers.pieces "Medium"   -- in a source: MediumLeft1 ... MediumLeft4 and MediumRight1 ... MediumRight4

local random = require "random"
local street = require "themes.city.street"
local houses = require "themes.saltmere.houses"
local theme = require "themes.theme"

local fillers = {}

fillers.FOLDER = "Themes/Saltmere/Fillers/"
fillers.MATERIAL = "Themes/Saltmere/Materials/Scenery"
fillers.DENSITIES = { "Low", "Medium", "High" }
fillers.VARIATIONS = 4 -- Of each density, for each side.

local LENGTH = street.LENGTH
local MARGIN = 3 -- Kept clear at both ends, so that neighbours never cross.

-- What the piece being laid out draws from its own stream, which its name seeds.
local dice, between, chance, pick, count, scattered

local function reseed(name)
  dice = random.dice(random.named(name, 7, 37))
  between, chance, pick, count, scattered = dice.between, dice.chance, dice.pick, dice.count, dice.scattered
end

-- Painted timber fronts, each its own clear pastel, and the roofs over them.
local FRONTS = { palette.sky, palette.pink, palette.sun, palette.mint, palette.lavender, palette.bulbasaur,
  palette.cream, palette.peach, palette.smurf }
local ROOFS = { palette.crimson, palette.oxford, palette.brick, palette.iron, palette.pit }
local DOORS = { palette.royale, palette.ruby, palette.pit, palette.sun, palette.white, palette.amethyst }
local HUTS = { palette.coral, palette.push, palette.yolk, palette.turquoise, palette.bubblegum, palette.spring }
local BRICKS = { palette.brick, palette.mix(palette.brick, palette.bark, 0.4), palette.mix(palette.brick, palette.sand,
  0.35) }
local SIGNS = { palette.cream, palette.sun, palette.white }

-- Ground beside the railway: { verge, walk = the quay or the promenade, lot = what lies beyond it }.
local GROUNDS = {
  beach = { walk = palette.mix(palette.timber, palette.desert, 0.5), lot = palette.lighter(palette.sand, 0.2),
    kerb = palette.bark },
  quay = { walk = palette.mix(palette.smoke, palette.sand, 0.45), lot = palette.mix(palette.slate, palette.sand, 0.4),
    kerb = palette.iron },
  docks = { walk = palette.mix(palette.rock, palette.desert, 0.35), lot = palette.mix(palette.iron, palette.desert,
    0.35), kerb = palette.stroking },
}

local GRAVEL = palette.mix(palette.desert, palette.rock, 0.5)

local function ground(colors, lot_from, lot_to)
  return shapes.group {
    street.flat(street.VERGE, street.FENCE, street.GRAVEL_TOP, GRAVEL),
    -- The shade along the foot of the walk's kerb, which the rope fence stands on.
    street.foot(street.FENCE, GRAVEL),
    street.flat(street.FENCE, lot_from, street.KERB, colors.walk),
    street.flat(lot_from, lot_to or street.FAR, street.KERB - 0.05, colors.lot),
  }
end

-- The railway's boundary: white posts joined by a thick rope, the same at both ends of every piece.
local function rope_fence()
  local post = shapes.box { size = { 1.2, 6, 1.2 }, at = { 0, street.GROUND + 2.8, 0 },
    color = palette.white, top = palette.cloud }
  local parts = { shapes.row { post, count = 12, step = { 0, 0, 15 }, at = { street.FENCE - 1, 0, 7.5 } } }
  local x, high, low = street.FENCE - 1, street.GROUND + 5, street.GROUND + 3.8
  local function rope(points)
    return shapes.tube { path = points, radius = 0.4, sides = 3, color = palette.desert }
  end
  for index = 0, 10 do
    local from = 7.5 + index * 15
    parts[#parts + 1] = rope { { x, high, from }, { x, low, from + 7.5 }, { x, high, from + 15 } }
  end
  -- Half a span at each end, at its lowest by the seam, meets the neighbour's half.
  parts[#parts + 1] = rope { { x, low, 0.5 }, { x, high, 7.5 } }
  parts[#parts + 1] = rope { { x, high, street.LENGTH - 7.5 }, { x, low, street.LENGTH - 0.5 } }
  return parts
end

-- Fills z from MARGIN to LENGTH - MARGIN with what `make` (z, longest) → (parts, length) lays, `gap` apart.
local function row(make, gap)
  return dice.row(MARGIN, LENGTH - MARGIN, gap, 14, make)
end

-- As `row`, for what `make` (z, width) lays between `widths` = { least, most } wide.
local function sized_row(widths, gap, make)
  return dice.row_of(MARGIN, LENGTH - MARGIN, gap, 14, widths, make)
end

-- A rowing boat pulled up on the sand, or lying in the water: { x, z, color, turn }.
local function boat(options)
  local hull = { { -7, 2.4 }, { 7, 2.4 }, { 5, 0 }, { -4.5, 0 } }
  return shapes.group {
    at = { options.x, options.ground or houses.KERB, options.z },
    turn = { 0, options.turn or 0, 0 },
    shapes.extrusion { outline = hull, depth = 4.4, turn = { 0, 90, 0 }, color = options.color, top = palette.white },
    shapes.box { size = { 3.4, 0.4, 10 }, at = { 0, 2.3, 0 }, color = palette.timber },
  }
end

-- A lamp post of the promenade: a curled cast-iron arm and a round lantern.
local function lamp(x, z)
  return shapes.group {
    at = { x, houses.KERB, z },
    shapes.box { size = { 1, 18, 1 }, at = { 0, 9, 0 }, color = palette.midnight },
    shapes.box { size = { 3.4, 0.5, 0.5 }, at = { -1.5, 17.6, 0 }, color = palette.midnight },
    shapes.box { size = { 2.2, 2.4, 2.2 }, at = { -3, 16.2, 0 }, color = palette.glow, glows = true },
  }
end

-- A mooring bollard, stout and black with a white top.
local function bollard(x, z)
  return shapes.group {
    at = { x, houses.KERB, z },
    shapes.box { size = { 2, 2.4, 2 }, at = { 0, 1.2, 0 }, color = palette.stroking },
    shapes.box { size = { 2.8, 0.7, 2.8 }, at = { 0, 2.6, 0 }, color = palette.white },
  }
end

-- A stack of fish crates, or a barrel.
local function crates(x, z)
  local color = pick { palette.push, palette.coral, palette.sun }
  return shapes.group {
    at = { x, houses.KERB, z },
    shapes.box { size = { 4, 2.4, 5 }, at = { 0, 1.2, 0 }, color = color },
    shapes.box { size = { 4, 2.4, 5 }, at = { 0.3, 3.6, 0.4 }, color = palette.lighter(color, 0.25) },
  }
end

-- A flag on a pole, its pennant in the wind.
local function flagpole(x, z, color)
  return shapes.group {
    at = { x, houses.KERB, z },
    shapes.box { size = { 0.6, 30, 0.6 }, at = { 0, 15, 0 }, color = palette.white },
    shapes.extrusion { outline = { { 0, 0 }, { 9, 2.2 }, { 0, 4.4 } }, depth = 0.3, turn = { 0, 90, 0 },
      at = { 0, 25.6, 0 }, color = color },
  }
end

local LAYOUTS = {}

-- The beach: dunes with marram grass, a row of beach huts, boats on the sand, and the sea beyond.
function LAYOUTS.Low()
  local front = 44
  local huts = sized_row({ 7, 9 }, { 2, 5 }, function(z, width)
    return houses.beach_hut { x = front + between(0, 2), z = z, width = width, color = pick(HUTS) }
  end)
  local boats = scattered(15, LENGTH - 15, 60, function(z)
    return boat { x = between(70, 86), z = z, color = pick(HUTS), turn = between(-30, 30) }
  end)
  local dunes = scattered(10, LENGTH - 10, 45, function(z)
    return shapes.sphere { radius = 1, sides = 6, scale = { between(9, 14), between(3, 5), between(12, 18) },
      at = { between(58, 66), houses.KERB - 0.5, z }, color = palette.sand, top = palette.lighter(palette.sand, 0.3) }
  end)
  local grass = scattered(8, LENGTH - 8, 22, function(z)
    return shapes.cone { radius = 1.8, height = 3.4, sides = 5, at = { between(38, 42), houses.KERB + 1.4, z },
      color = palette.avocado, top = palette.grape }
  end)
  return {
    ground(GROUNDS.beach, 56, 96),
    -- The sea, out beyond the sand, as far as the view goes, with a line of surf along the shore.
    street.flat(96, street.FAR, houses.KERB - 0.6, palette.mix(palette.turquoise, palette.push, 0.5)),
    street.flat(94, 99, houses.KERB - 0.4, palette.cloud),
    rope_fence(),
    huts, boats, dunes, grass,
    lamp(39, between(40, 60)), lamp(39, between(120, 140)),
    chance(0.6) and flagpole(54, between(70, 110), pick(HUTS)) or false,
  }
end

-- The harbour front: tall gabled houses shoulder to shoulder along the quay, with bollards, crates and lamps.
function LAYOUTS.Medium()
  local front = 50
  local row_of_houses = sized_row({ 15, 21 }, { 0.4, 1.2 }, function(z, width)
    return houses.house {
      x = front + between(0, 1.5), z = z, width = width, depth = between(22, 28), floors = count(2, 4),
      wall = pick(FRONTS), roof = pick(ROOFS), door = pick(DOORS), trim = palette.white,
      shutters = chance(0.4) and pick(DOORS) or nil,
    }
  end)
  return {
    ground(GROUNDS.quay, 49),
    rope_fence(),
    row_of_houses,
    scattered(20, LENGTH - 20, 45, function(z)
      return bollard(40, z)
    end),
    lamp(44, between(20, 40)), lamp(44, between(110, 130)),
    chance(0.7) and crates(46, between(60, 100)) or false,
  }
end

-- The old docks: brick warehouses with hoists, a net shed between them, and a crane on the quay.
function LAYOUTS.High()
  local front = 54
  local buildings = row(function(z, longest)
    if longest < 34 or chance(0.2) then
      local width = math.min(longest, between(16, 22))
      return houses.net_shed { x = front + 4, z = z, width = width, depth = 16 }, width
    end
    local width = math.min(longest, between(34, 50))
    return houses.warehouse {
      x = front + between(0, 4), z = z, width = width, depth = between(34, 44), floors = count(4, 6),
      wall = pick(BRICKS), roof = pick { palette.iron, palette.oxford, palette.pit }, sign = pick(SIGNS),
    }, width
  end, { 2, 6 })
  local back = sized_row({ 50, 80 }, { 6, 16 }, function(z, width)
    return houses.backdrop { x = between(120, 150), z = z, width = width, height = between(60, 90),
      wall = palette.lighter(pick(BRICKS), 0.35) }
  end)
  return {
    ground(GROUNDS.docks, 50),
    rope_fence(),
    buildings, back,
    scattered(25, LENGTH - 25, 60, function(z)
      return crates(44, z)
    end),
    lamp(42, between(30, 150)),
    chance(0.5) and flagpole(46, between(40, 140), palette.ruby) or false,
  }
end

-- The shapes of one piece: { density, side, variation }. The left side is the right one's mirror image.
function fillers.shapes(density, side, variation)
  local layout = LAYOUTS[density] or error("There is no density '" .. tostring(density) .. "'.")
  reseed(density .. side .. variation)
  return shapes.group { scale = side == "Left" and { -1, 1, 1 } or nil, layout() }
end

return theme.filler_pieces(fillers, 45)
