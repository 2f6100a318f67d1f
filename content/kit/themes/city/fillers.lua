-- The buildings and clutter beside the track, in three densities. A piece is two blocks long, for one side of the
-- track; chunks lay a left and a right piece at a time, each drawn at random from its density's variations, so every
-- piece meets every other of any density at its ends: the same fence, pavement and lots, and nothing across z = 0 or
-- z = 180.
--
--     return fillers.pieces "Low"   -- in a source: LowLeft1 ... LowLeft8 and LowRight1 ... LowRight8
--
-- The first variations of a density are its street; the last ones its open space (a park, a market, a plaza), which
-- breaks up a long run of one density.
--
-- Each piece's layout comes from a stream of its own, seeded by its name, so a piece is the same wherever it is made.

local random = require "random"
local buildings = require "themes.city.buildings"
local street = require "themes.city.street"
local theme = require "themes.theme"

local fillers = {}

fillers.FOLDER = "Themes/Zemlin/City/Fillers/"
fillers.MATERIAL = "Themes/Zemlin/City/Materials/Scenery"
fillers.DENSITIES = { "Low", "Medium", "High" }
fillers.VARIATIONS = 8 -- Of each density, for each side.
fillers.STREETS = 6 -- Of those, the ones that are the density's street; the others are its open space.

local LENGTH = street.LENGTH
local MARGIN = 3 -- Kept clear at both ends, so that neighbours never cross.

-- What the piece being laid out draws from its own stream, which its name seeds.
local dice, between, chance, pick, count, scattered

local function reseed(name)
  dice = random.dice(random.named(name, 0, 31))
  between, chance, pick, count, scattered = dice.between, dice.chance, dice.pick, dice.count, dice.scattered
end

local WALLS = {
  Low = { palette.cream, palette.sand, palette.pink, palette.mint, palette.sky, palette.glow,
    palette.lighter(palette.peach, 0.4) },
  Medium = {
    palette.lighter(palette.peach, 0.3), palette.sand, palette.lavender, palette.bulbasaur, palette.pink,
    palette.lighter(palette.desert, 0.3), palette.sky, palette.glow,
  },
  High = {
    palette.chrome, palette.cloud, palette.lighter(palette.pigeon, 0.3), palette.sand,
    palette.lighter(palette.bulbasaur, 0.3), palette.sky, palette.lighter(palette.lavender, 0.3),
  },
}
local ROOFS = { palette.brick, palette.coral, palette.timber, palette.tuna, palette.lighter(palette.teal, 0.2) }
local BRIGHTS = { palette.yolk, palette.turquoise, palette.coral, palette.push, palette.spring, palette.bubblegum,
  palette.orange }
local DOORS = { palette.teal, palette.ruby, palette.royale, palette.christi, palette.timber, palette.amethyst }
local CROWNS = { palette.grass, palette.christi, palette.spring }
local BACKDROPS = { palette.lighter(palette.pigeon, 0.2), palette.lighter(palette.tuna, 0.3), palette.sand,
  palette.cloud }

-- Fills z from MARGIN to LENGTH - MARGIN with buildings made by `make` (z, longest) → (parts, length), `gap` apart.
local function row(make, gap)
  return dice.row(MARGIN, LENGTH - MARGIN, gap, 30, make)
end

-- As `row`, for buildings made by `make` (z, length) between `lengths` = { least, most } long.
local function sized_row(lengths, gap, make)
  return dice.row_of(MARGIN, LENGTH - MARGIN, gap, 30, lengths, make)
end

local function poles_and_wires(x)
  return {
    street.pole { x = x, z = 20 }, street.pole { x = x, z = 90 }, street.pole { x = x, z = 160 },
    street.wires(x, 20, 90), street.wires(x, 90, 160),
  }
end

-- Now and then, by the railway's fence, a signal or a small sign: what the railway itself puts there.
local SIGN_PICTURES = {
  function() return shapes.arc(0, 0, 1.6, 0, 360, 6) end,
  function() return shapes.star(3, 1.9, 0.9) end,
  function() return shapes.rounded_rectangle(2.6, 1.2, 0.5, 2) end,
}

local function trackside()
  if chance(0.3) then
    return street.signal { x = 31, z = between(30, 150), height = between(18, 22) }
  end
  if chance(0.4) then
    return street.sign {
      x = 32, z = between(20, 160), field = pick { palette.yolk, palette.white, palette.sky },
      picture = pick(SIGN_PICTURES)(),
    }
  end
  return false
end

local LAYOUTS, SQUARES = {}, {}

-- Houses in front gardens, trees and hedges: the most open.
function LAYOUTS.Low()
  local front = 58
  local houses = sized_row({ 32, 44 }, { 10, 22 }, function(z, length)
    return buildings.house {
      x = front + between(0, 6), z = z, length = length, depth = between(26, 34), floors = count(1, 2),
      wall = pick(WALLS.Low), roof = pick(ROOFS), door = pick(DOORS), door_at = between(0.25, 0.7),
    }
  end)
  local garden = scattered(12, LENGTH - 12, 40, function(z)
    if chance(0.6) then
      return street.tree { x = between(48, 53), z = z, height = between(13, 19), crown = pick(CROWNS),
        ground = street.GROUND + 0.3 }
    end
    return street.bush { x = between(49, 54), z = z, size = between(3.5, 5), ground = street.GROUND + 0.3 }
  end)
  local back = scattered(10, LENGTH - 10, 55, function(z)
    return street.tree { x = between(100, 150), z = z, height = between(16, 26), crown = pick(CROWNS),
      ground = street.GROUND + 0.3 }
  end)
  return {
    street.ground(street.GROUNDS.park, 46),
    street.fence "hedge",
    houses, garden, back,
    poles_and_wires(40),
    street.lamp { x = 42, z = between(50, 60) },
    chance(0.5) and street.bench { x = 44, z = between(100, 130) } or false,
    trackside(),
  }
end

-- Terraces of shops with flats above, street trees, poles and wires.
function LAYOUTS.Medium()
  local front = 50
  local blocks = sized_row({ 34, 58 }, { 2, 8 }, function(z, length)
    return buildings.block {
      x = front + between(0, 3), z = z, length = length, depth = between(30, 40), floors = count(3, 5),
      wall = pick(WALLS.Medium), trim = chance(0.5) and palette.white or palette.cream,
      ground = chance(0.75) and "shop" or "door", sign = pick(BRIGHTS), awning = pick(BRIGHTS),
      door = pick(DOORS), tank = chance(0.3), units = chance(0.4),
    }
  end)
  local trees = scattered(25, LENGTH - 25, 55, function(z)
    return street.tree { x = 45, z = z, height = between(14, 18), crown = pick(CROWNS) }
  end)
  local back = sized_row({ 40, 70 }, { 6, 20 }, function(z, length)
    return buildings.backdrop {
      x = between(100, 130), z = z, length = length, depth = 40, height = between(45, 85), wall = pick(BACKDROPS),
    }
  end)
  return {
    street.ground(street.GROUNDS.yard, 50),
    street.fence "railing",
    blocks, trees, back,
    poles_and_wires(40),
    chance(0.6) and street.bin { x = 47, z = between(60, 120), color = pick(BRIGHTS) } or false,
    trackside(),
  }
end

-- Towers close to the track, with billboards in front and taller ones behind.
function LAYOUTS.High()
  local front = 54
  local towers = sized_row({ 48, 76 }, { 4, 12 }, function(z, length)
    local banded = chance(0.65)
    return buildings.tower {
      x = front + between(0, 6), z = z, length = length, depth = between(40, 54), floors = count(6, 11),
      wall = pick(WALLS.High), trim = palette.white, glass = banded and "bands" or "windows", spacing = 13,
      ground = chance(0.5) and "lobby" or "shop", sign = pick(BRIGHTS), awning = pick(BRIGHTS),
      roof_kind = chance(0.5) and "stepped" or "flat", tank = not banded, antenna = true, units = true, frames = false,
    }
  end)
  local back = sized_row({ 50, 80 }, { 8, 24 }, function(z, length)
    return buildings.backdrop {
      x = between(125, 170), z = z, length = length, depth = 50, height = between(130, 230), wall = pick(BACKDROPS),
    }
  end)
  local pictures = { shapes.star(5, 4, 1.8), shapes.arc(0, 0, 3.6, 0, 330, 9), shapes.star(4, 4.2, 1.4) }
  return {
    street.ground(street.GROUNDS.plaza, 50),
    street.fence "wall",
    towers, back,
    street.billboard {
      x = 44, z = between(40, 130), field = pick(BRIGHTS), ink = palette.white, picture = pick(pictures),
    },
    street.lamp { x = 42, z = between(20, 160) },
    street.tree { x = 46, z = between(70, 100), height = 15, crown = pick(CROWNS) },
    trackside(),
  }
end

-- A round basin with a jet in the middle, at (x, z), `radius` across.
local function fountain(x, z, radius)
  return shapes.group {
    at = { x, street.KERB, z },
    shapes.cylinder { radius = radius, height = 2.4, sides = 8, at = { 0, 1.2, 0 }, color = palette.chrome,
      top = palette.white },
    shapes.cylinder { radius = radius - 1.2, height = 0.4, sides = 8, at = { 0, 2.3, 0 }, color = palette.push,
      top = palette.smurf },
    shapes.cylinder { radius = 1.2, height = 7, sides = 6, at = { 0, 4.5, 0 }, color = palette.chrome },
    shapes.sphere { radius = 2.4, sides = 6, scale = { 1, 1.5, 1 }, at = { 0, 9, 0 }, color = palette.sky,
      top = palette.cloud },
  }
end

-- A park behind the hedge: a pond, a bandstand, paths, trees and benches, and houses beyond.
function SQUARES.Low()
  local parts = {
    street.ground(street.GROUNDS.park, 46),
    street.fence "hedge",
    -- The path along the park and the pond beside it.
    shapes.quad { size = { 8, LENGTH - 2 * MARGIN }, turn = { 90, 0, 0 }, at = { 56, street.KERB + 0.05, LENGTH / 2 },
      color = palette.sand },
    shapes.cylinder { radius = 1, height = 0.4, sides = 12, scale = { 24, 1, 40 },
      at = { 96, street.KERB, between(70, 110) }, color = palette.push, top = palette.smurf },
  }
  local bandstand_z = chance(0.5) and 35 or 145
  parts[#parts + 1] = shapes.group {
    at = { 74, street.KERB, bandstand_z },
    shapes.cylinder { radius = 10, height = 2, sides = 8, at = { 0, 1, 0 }, color = palette.cream },
    shapes.group { mirror = "x", shapes.group { mirror = "z",
      shapes.box { size = { 0.8, 10, 0.8 }, at = { 7, 7, 7 }, color = palette.white } } },
    shapes.cone { radius = 12, height = 7, sides = 8, at = { 0, 15.5, 0 }, color = pick(ROOFS),
      top = palette.lighter(pick(ROOFS), 0.3) },
  }
  parts[#parts + 1] = scattered(10, LENGTH - 10, 40, function(z)
    return street.tree { x = between(62, 140), z = z, height = between(14, 24), crown = pick(CROWNS),
      ground = street.KERB }
  end)
  parts[#parts + 1] = street.bench { x = 51, z = between(60, 80) }
  parts[#parts + 1] = street.bench { x = 51, z = between(110, 130) }
  parts[#parts + 1] = street.lamp { x = 42, z = between(80, 100) }
  parts[#parts + 1] = sized_row({ 40, 60 }, { 10, 20 }, function(z, length)
    return buildings.backdrop {
      x = between(160, 180), z = z, length = length, depth = 36, height = between(30, 50), wall = pick(BACKDROPS),
    }
  end)
  parts[#parts + 1] = poles_and_wires(40)
  parts[#parts + 1] = trackside()
  return parts
end

-- A market square: striped stalls, a fountain and a row of shops behind it.
function SQUARES.Medium()
  local stalls = row(function(z, longest)
    local length = math.min(longest, 14)
    local awning = pick(BRIGHTS)
    return shapes.group {
      at = { 58, street.KERB, z + length / 2 },
      shapes.box { size = { 6, 4, length - 2 }, at = { 0, 2, 0 }, color = palette.timber, top = palette.desert },
      shapes.box { size = { 5, 1.2, length - 3 }, at = { 0, 4.6, 0 }, color = pick(BRIGHTS) },
      -- A striped awning, tilted down towards the track.
      shapes.group {
        turn = { 0, 0, 12 }, at = { 0, 11.5, 0 },
        shapes.box { size = { 8, 1, length / 3 }, at = { 0, 0, -length / 3 }, color = awning },
        shapes.box { size = { 8, 1, length / 3 }, color = palette.white },
        shapes.box { size = { 8, 1, length / 3 }, at = { 0, 0, length / 3 }, color = awning },
      },
    }, length
  end, { 12, 22 })
  local blocks = sized_row({ 40, 60 }, { 2, 6 }, function(z, length)
    return buildings.block {
      x = 96, z = z, length = length, depth = 36, floors = count(3, 4), wall = pick(WALLS.Medium),
      trim = palette.white, ground = "shop", sign = pick(BRIGHTS), awning = pick(BRIGHTS), door = pick(DOORS),
      spacing = 14, -- Seen across the square, so fewer and wider windows.
      window_width = 8,
    }
  end)
  return {
    street.ground(street.GROUNDS.yard, 50),
    street.fence "railing",
    stalls, blocks,
    fountain(80, between(70, 110), 9),
    street.tree { x = 84, z = 20, height = 16, crown = pick(CROWNS) },
    street.tree { x = 84, z = 160, height = 16, crown = pick(CROWNS) },
    street.lamp { x = 42, z = between(40, 140) },
    poles_and_wires(40),
    trackside(),
  }
end

-- An office plaza: flags, a ring on a plinth, planted beds and the towers set back behind.
function SQUARES.High()
  local flags = {}
  for index, z in ipairs { 30, 45, 60 } do
    flags[index] = shapes.group {
      at = { 52, street.KERB, z },
      shapes.box { size = { 0.6, 30, 0.6 }, at = { 0, 15, 0 }, color = palette.white },
      shapes.quad { size = { 8, 5 }, turn = { 0, 90, 0 }, at = { 0, 27, 4.2 }, color = pick(BRIGHTS) },
    }
  end
  local towers = sized_row({ 56, 80 }, { 6, 14 }, function(z, length)
    return buildings.tower {
      x = 110, z = z, length = length, depth = 50, floors = count(9, 13), wall = pick(WALLS.High),
      trim = palette.white, glass = "bands", spacing = 13, ground = "lobby", sign = pick(BRIGHTS),
      awning = pick(BRIGHTS), roof_kind = "stepped", antenna = true, units = true, frames = false,
    }
  end)
  return {
    street.ground(street.GROUNDS.plaza, 50),
    street.fence "wall",
    flags, towers,
    -- The ring: a sculpture of the bright colours.
    shapes.group {
      at = { 78, street.KERB, between(100, 130) },
      shapes.box { size = { 10, 4, 10 }, bevel = 0.8, at = { 0, 2, 0 }, color = palette.chrome },
      shapes.torus { radius = 7, thickness = 2.4, sides = 14, steps = 4, turn = { 0, 0, 90 }, at = { 0, 12, 0 },
        color = pick(BRIGHTS) },
    },
    fountain(80, 55, 10),
    shapes.box { size = { 10, 2, 24 }, at = { 58, street.KERB + 1, 90 }, color = palette.grass, top = palette.lime },
    street.tree { x = 58, z = 40, height = 14, crown = pick(CROWNS) },
    street.tree { x = 58, z = 140, height = 14, crown = pick(CROWNS) },
    street.lamp { x = 42, z = between(60, 120) },
    trackside(),
  }
end

-- The shapes of one piece: { density, side, variation }. The left side is the right one's mirror image, with the track
-- at larger x. Every layout lists its ground first; with `ground_last` it goes last instead, so that the depth test
-- spares shading it where something stands on it.
function fillers.shapes(density, side, variation, ground_last)
  local layouts = variation > fillers.STREETS and SQUARES or LAYOUTS
  local layout = layouts[density] or error("There is no density '" .. tostring(density) .. "'.")
  reseed(density .. side .. variation)
  local parts = layout()
  if ground_last then
    table.insert(parts, table.remove(parts, 1))
  end
  return shapes.group { scale = side == "Left" and { -1, 1, 1 } or nil, parts }
end

-- Cut once a block, to meet the track's cuts at the ends of each block. Beside the track the bend strays from a
-- straight 90 by under half a unit, too little to see, and every cut costs each long face two more triangles.
return theme.filler_pieces(fillers, 90)
