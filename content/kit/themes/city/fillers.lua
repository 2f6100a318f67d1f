-- The buildings and clutter beside the track, in three densities. A piece is two blocks long, for one side of the
-- track; chunks lay a left and a right piece at a time, each drawn at random from its density's variations, so every
-- piece meets every other of any density at its ends: the same fence, pavement and lots, and nothing across z = 0 or
-- z = 180.
--
--     return fillers.pieces "Low"   -- in a source: LowLeft1 ... LowLeft4 and LowRight1 ... LowRight4
--
-- Each piece's layout comes from a stream of its own, seeded by its name, so a piece is the same wherever it is made.

local buildings = require "themes.city.buildings"
local street = require "themes.city.street"

local fillers = {}

fillers.FOLDER = "Themes/Zemlin/City/Fillers/"
fillers.MATERIAL = "Themes/Zemlin/City/Materials/Scenery"
fillers.DENSITIES = { "Low", "Medium", "High" }
fillers.VARIATIONS = 4 -- Of each density, for each side.

local LENGTH = street.LENGTH
local MARGIN = 3 -- Kept clear at both ends, so that neighbours never cross.

-- The stream of the piece being laid out: a value in [0, 1).
local draw

local function seeded(name)
  local state = 0
  for index = 1, #name do
    state = state * 31 + name:byte(index)
  end
  return function()
    -- Integers wrap, which is what the generator wants.
    state = state * 6364136223846793005 + 1442695040888963407
    return ((state >> 33) & 0x7FFFFFFF) / 0x80000000
  end
end

local function between(low, high)
  return low + draw() * (high - low)
end

local function chance(odds)
  return draw() < odds
end

local function pick(list)
  return list[math.floor(draw() * #list) + 1]
end

local function count(low, high)
  return math.floor(between(low, high + 1))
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
  local parts = {}
  local z = MARGIN + between(0, gap[2])
  while LENGTH - MARGIN - z >= 30 do
    local part, length = make(z, LENGTH - MARGIN - z)
    parts[#parts + 1] = part
    z = z + length + between(gap[1], gap[2])
  end
  return parts
end

-- Something to stand on the pavement every so often, between `from` and `to` along z.
local function scattered(from, to, step, make)
  local parts = {}
  local z = from + between(0, step / 2)
  while z <= to do
    parts[#parts + 1] = make(z)
    z = z + step * between(0.8, 1.2)
  end
  return parts
end

local function poles_and_wires(x)
  return {
    street.pole { x = x, z = 20 }, street.pole { x = x, z = 90 }, street.pole { x = x, z = 160 },
    street.wires(x, 20, 90), street.wires(x, 90, 160),
  }
end

local LAYOUTS = {}

-- Houses in front gardens, trees and hedges: the most open.
function LAYOUTS.Low()
  local front = 58
  local houses = row(function(z, longest)
    local length = math.min(longest, between(32, 44))
    local house = buildings.house {
      x = front + between(0, 6), z = z, length = length, depth = between(26, 34), floors = count(1, 2),
      wall = pick(WALLS.Low), roof = pick(ROOFS), door = pick(DOORS), door_at = between(0.25, 0.7),
    }
    return house, length
  end, { 10, 22 })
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
  }
end

-- Terraces of shops with flats above, street trees, poles and wires.
function LAYOUTS.Medium()
  local front = 50
  local blocks = row(function(z, longest)
    local length = math.min(longest, between(34, 58))
    local block = buildings.block {
      x = front + between(0, 3), z = z, length = length, depth = between(30, 40), floors = count(3, 5),
      wall = pick(WALLS.Medium), trim = chance(0.5) and palette.white or palette.cream,
      ground = chance(0.75) and "shop" or "door", sign = pick(BRIGHTS), awning = pick(BRIGHTS),
      door = pick(DOORS), tank = chance(0.3), units = chance(0.4),
    }
    return block, length
  end, { 2, 8 })
  local trees = scattered(25, LENGTH - 25, 55, function(z)
    return street.tree { x = 45, z = z, height = between(14, 18), crown = pick(CROWNS) }
  end)
  local back = row(function(z, longest)
    local length = math.min(longest, between(40, 70))
    local block = buildings.backdrop {
      x = between(100, 130), z = z, length = length, depth = 40, height = between(45, 85), wall = pick(BACKDROPS),
    }
    return block, length
  end, { 6, 20 })
  return {
    street.ground(street.GROUNDS.yard, 50),
    street.fence "railing",
    blocks, trees, back,
    poles_and_wires(40),
    chance(0.6) and street.bin { x = 47, z = between(60, 120), color = pick(BRIGHTS) } or false,
  }
end

-- Towers close to the track, with billboards in front and taller ones behind.
function LAYOUTS.High()
  local front = 54
  local towers = row(function(z, longest)
    local length = math.min(longest, between(48, 76))
    local banded = chance(0.65)
    local tower = buildings.tower {
      x = front + between(0, 6), z = z, length = length, depth = between(40, 54), floors = count(6, 11),
      wall = pick(WALLS.High), trim = palette.white, glass = banded and "bands" or "windows", spacing = 13,
      ground = chance(0.5) and "lobby" or "shop", sign = pick(BRIGHTS), awning = pick(BRIGHTS),
      roof_kind = chance(0.5) and "stepped" or "flat", tank = not banded, antenna = true, units = true, frames = false,
    }
    return tower, length
  end, { 4, 12 })
  local back = row(function(z, longest)
    local length = math.min(longest, between(50, 80))
    local block = buildings.backdrop {
      x = between(125, 170), z = z, length = length, depth = 50, height = between(130, 230), wall = pick(BACKDROPS),
    }
    return block, length
  end, { 8, 24 })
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
  }
end

-- The shapes of one piece: { density, side, variation }. The left side is the right one's mirror image, with the track
-- at larger x.
function fillers.shapes(density, side, variation)
  local layout = LAYOUTS[density] or error("There is no density '" .. tostring(density) .. "'.")
  draw = seeded(density .. side .. variation)
  return shapes.group { scale = side == "Left" and { -1, 1, 1 } or nil, layout() }
end

function fillers.piece(density, side, variation)
  local name = density .. side .. variation
  return object(name) {
    MeshRenderer {
      materials = { fillers.MATERIAL },
      mesh = shapes.mesh {
        name = name,
        -- Every 45 keeps the bend smooth, and meets the track's cuts at the ends of each block.
        cut = { 0, 0, 45 },
        fillers.shapes(density, side, variation),
      },
    },
  }
end

-- Every variation of a density, a left and a right piece of each.
function fillers.pieces(density)
  local made = {}
  for variation = 1, fillers.VARIATIONS do
    for _, side in ipairs { "Left", "Right" } do
      made[fillers.path(density, side, variation)] = fillers.piece(density, side, variation)
    end
  end
  return resources(made)
end

-- The path of a piece, as the theme lists it.
function fillers.path(density, side, variation)
  return fillers.FOLDER .. density .. side .. variation
end

return fillers
