-- The set piece: the track leaves the quay and crosses the harbour on a timber trestle, between moored boats, past the
-- lighthouse on the breakwater. Each piece is four blocks. No ground is laid under this kind, so the pieces carry
-- their own tracks, on the quay or on the trestle's deck.

local structures = require "themes.works.structures"

local harbour = {}

harbour.LENGTH = 360
local WATER = -22
local DECK_TOP = -4.5 -- Where the ballast rests.
local DECK = 4
local QUAY = 200 -- Along z, from the land's side: where the start piece's quay ends and its trestle begins.
local DECK_X = 36 -- Half the deck's width.
local BENT = 30 -- Between the trestle's pile bents.

local SEA = palette.mix(palette.turquoise, palette.push, 0.45)

local function water(from, to)
  return shapes.quad {
    size = { 2 * 420, to - from }, turn = { 90, 0, 0 }, at = { 0, WATER, (from + to) / 2 }, color = SEA,
  }
end

-- The stone quay from `from` to `to`, its wall at `face` looking over the water.
local function quay(from, to, face)
  local length, middle = to - from, (from + to) / 2
  return {
    shapes.box { size = { 2 * structures.SIDE, DECK_TOP - WATER + 2, length },
      at = { 0, (DECK_TOP + WATER) / 2 - 1, middle }, color = palette.mix(palette.rock, palette.desert, 0.4),
      top = palette.smoke },
    shapes.group {
      mirror = "x",
      structures.bank(DECK_TOP, from, to, palette.mix(palette.smoke, palette.sand, 0.5),
        palette.mix(palette.chrome, palette.sand, 0.4)),
      shapes.box { size = { structures.SIDE - structures.EDGE, 1.6, 3 },
        at = { (structures.SIDE + structures.EDGE) / 2, structures.GROUND + 0.8, face }, color = palette.white },
      -- Bollards along the quay's edge.
      shapes.row {
        shapes.cylinder { radius = 1.2, height = 3, sides = 6, color = palette.stroking },
        count = 4, step = { 22, 0, 0 }, at = { structures.EDGE + 12, structures.GROUND + 1.5, face - 4 },
      },
    },
  }
end

-- A row of piles across the trestle at `z`, braced crosswise, from the sea bed up to the deck.
local function bent(z)
  local height = DECK_TOP - DECK - WATER + 6
  local pile = shapes.box { size = { 2.4, height, 2.4 }, color = palette.bark, top = palette.timber }
  local xs = { -DECK_X + 2, -12, 12, DECK_X - 2 }
  local parts = {}
  for _, x in ipairs(xs) do
    parts[#parts + 1] = shapes.group { at = { x, WATER - 6 + height / 2, z }, pile }
  end
  local brace_length = math.sqrt(24 * 24 + 12 * 12)
  parts[#parts + 1] = shapes.group {
    mirror = "x",
    shapes.box { size = { brace_length, 1.2, 1.2 }, turn = { 0, 0, 26.6 }, at = { 24, WATER + 8, z },
      color = palette.timber },
  }
  -- White rings where the piles meet the water.
  parts[#parts + 1] = shapes.box { size = { 2 * DECK_X, 1, 2.8 }, at = { 0, WATER + 0.6, z }, color = palette.cloud }
  return parts
end

-- The deck from `from` to `to`, with its railings of posts and rope and its lamps.
local function deck(from, to)
  local length, middle = to - from, (from + to) / 2
  local parts = {
    shapes.box { size = { 2 * DECK_X, DECK, length }, at = { 0, DECK_TOP - DECK / 2, middle }, color = palette.bark,
      top = palette.timber },
    shapes.group {
      mirror = "x",
      shapes.box { size = { DECK_X - structures.EDGE, 0.6, length }, at = { (DECK_X + structures.EDGE) / 2,
        structures.GROUND + 0.3, middle }, color = palette.mix(palette.timber, palette.desert, 0.5) },
      shapes.box { size = { 1.2, 5, length }, at = { DECK_X - 0.6, structures.GROUND - 2.5, middle },
        color = palette.crimson },
      structures.along(shapes.box { size = { 1, 7, 1 }, at = { DECK_X - 1, structures.GROUND + 3.5, 0 },
        color = palette.white }, from + 5, 10, math.floor(length / 10)),
      shapes.box { size = { 0.5, 0.5, length }, at = { DECK_X - 1, structures.GROUND + 6.4, middle },
        color = palette.desert },
      shapes.box { size = { 0.5, 0.5, length }, at = { DECK_X - 1, structures.GROUND + 3.4, middle },
        color = palette.desert },
      structures.along(shapes.group {
        shapes.cylinder { radius = 0.5, height = 20, sides = 6, at = { DECK_X - 2, structures.GROUND + 10, 0 },
          color = palette.midnight },
        shapes.sphere { radius = 1.6, sides = 8, at = { DECK_X - 2, structures.GROUND + 21, 0 }, color = palette.glow,
          glows = true },
      }, from + 22.5, 45, math.floor(length / 45)),
    },
  }
  for z = from + BENT / 2, to, BENT do
    parts[#parts + 1] = bent(z)
  end
  return parts
end

-- A fishing boat at its mooring: a hull, a wheelhouse and a mast; `side` 1 or -1.
local function boat(x, z, color, turn)
  local hull = { { -16, 6 }, { 18, 6 }, { 14, 0 }, { -13, 0 } }
  return shapes.group {
    at = { x, WATER, z }, turn = { 0, turn, 0 },
    shapes.extrusion { outline = hull, depth = 10, turn = { 0, 90, 0 }, at = { 0, -1, 0 }, color = color,
      top = palette.white },
    shapes.box { size = { 6, 6, 8 }, bevel = 0.6, at = { 0, 8, 4 }, color = palette.white, top = palette.cloud },
    shapes.box { size = { 6.2, 1.6, 8.2 }, at = { 0, 9, 4 }, color = palette.ocean },
    shapes.box { size = { 0.8, 24, 0.8 }, at = { 0, 16, -6 }, color = palette.timber },
    shapes.extrusion { outline = { { 0, 0 }, { 0, 16 }, { 9, 2 } }, depth = 0.3, turn = { 0, 90, 0 },
      at = { 0, 10, -6 }, color = palette.cream },
  }
end

-- The lighthouse on the breakwater, red and white, far out on the right.
local function lighthouse(z)
  local bands = {}
  for index = 0, 5 do
    bands[#bands + 1] = shapes.cylinder {
      radius = 9 - index * 0.7, top_radius = 8.3 - index * 0.7, height = 12, sides = 12,
      at = { 0, WATER + 14 + index * 12, 0 }, color = index % 2 == 0 and palette.ruby or palette.white,
    }
  end
  return shapes.group {
    at = { 150, 0, z },
    shapes.box { size = { 60, 14, 40 }, bevel = 3, at = { 0, WATER + 4, 0 }, color = palette.smoke,
      top = palette.chrome },
    bands,
    shapes.cylinder { radius = 6, height = 8, sides = 12, at = { 0, WATER + 88, 0 }, color = palette.glow,
      glows = true },
    shapes.cone { radius = 6.6, height = 6, sides = 12, at = { 0, WATER + 95, 0 }, color = palette.crimson },
  }
end

-- "start" (quay, then the trestle), "mid" (the open harbour) or "end" (the trestle, then the far quay).
function harbour.piece(sequence)
  local parts = { structures.tracks { length = harbour.LENGTH } }
  local function add(part)
    parts[#parts + 1] = part
  end
  if sequence == "mid" then
    add(water(0, harbour.LENGTH))
    add(deck(0, harbour.LENGTH))
    add(boat(-80, 70, palette.push, 20))
    add(boat(90, 200, palette.ruby, -15))
    add(boat(-95, 300, palette.spring, 170))
    add(lighthouse(260))
  else
    local edge, land_from, land_to, bridge_from, bridge_to = structures.shore(sequence, harbour.LENGTH, QUAY)
    add(quay(land_from, land_to, edge))
    add(water(bridge_from, bridge_to))
    add(deck(bridge_from, bridge_to))
    add(boat(sequence == "start" and 75 or -75, (bridge_from + bridge_to) / 2, palette.sun, 10))
  end
  return structures.piece { length = harbour.LENGTH, parts = parts }
end

return harbour
