-- The viaduct that the track runs under: a deck high over all three lanes, carried on piers beside the track and on
-- the pillars that the track itself sets in the lanes, which reach up to the deck's underside at 76.
--
-- Its start and end pieces are one block long, its middle pieces two; the deck begins 20 into the start piece and
-- ends 20 before the end of the end piece, where the shade of the ground under it fades.

local structures = require "themes.works.structures"

local pillars = {}

pillars.UNDERSIDE = 76
local DECK = 8
local TOP = pillars.UNDERSIDE + DECK
local OVERHANG = 20 -- Of the deck's ends, from the edge of the piece.

pillars.STYLES = {
  -- A road on a concrete deck, with round piers.
  concrete = {
    deck = palette.smoke, deck_top = palette.chrome, pier = palette.pigeon, pier_top = palette.chrome,
    parapet = palette.sun, ground = palette.tuna, ground_top = palette.pigeon, lights = palette.glow,
  },
  -- A railway on blue plate girders, with steel trestles.
  girder = {
    deck = palette.boston, deck_top = palette.smurf, pier = palette.peacock, pier_top = palette.push,
    parapet = palette.coral, ground = palette.desert, ground_top = palette.sand, lights = palette.orange,
  },
}

local function concrete_pier(style, z)
  return shapes.group {
    at = { 0, 0, z },
    shapes.box {
      size = { 108, 6, 10 }, bevel = 1.5, at = { 0, pillars.UNDERSIDE - 3, 0 }, color = style.pier,
      top = style.pier_top,
    },
    shapes.group {
      mirror = "x",
      shapes.cylinder {
        radius = 5, height = pillars.UNDERSIDE - 6, bevel = 0.6, sides = 12, at = { 46, (pillars.UNDERSIDE - 6) / 2, 0 },
        color = style.pier, top = style.pier_top,
      },
      shapes.box { size = { 14, 2, 14 }, bevel = 0.6, at = { 46, 1.6, 0 }, color = palette.rock },
    },
  }
end

local function girder_pier(style, z)
  local height = pillars.UNDERSIDE - 2
  local brace_length = math.sqrt(height * height / 4 + 16 * 16)
  local brace_angle = math.deg(math.atan(16, height / 2))
  return shapes.group {
    at = { 0, 0, z },
    shapes.box { size = { 96, 4, 6 }, bevel = 0.8, at = { 0, pillars.UNDERSIDE - 2, 0 }, color = style.pier },
    shapes.group {
      mirror = "x",
      shapes.group {
        at = { 40, 0, 0 },
        shapes.box { size = { 3.4, height, 3.4 }, bevel = 0.6, at = { 0, height / 2, -8 }, color = style.pier,
          top = style.pier_top },
        shapes.box { size = { 3.4, height, 3.4 }, bevel = 0.6, at = { 0, height / 2, 8 }, color = style.pier,
          top = style.pier_top },
        shapes.box { size = { 1.2, brace_length, 1.2 }, turn = { brace_angle, 0, 0 }, at = { 0, height / 4, 0 },
          color = style.pier_top },
        shapes.box { size = { 1.2, brace_length, 1.2 }, turn = { -brace_angle, 0, 0 }, at = { 0, height * 3 / 4, 0 },
          color = style.pier_top },
        shapes.box { size = { 8, 2, 22 }, bevel = 0.6, at = { 0, 1.6, 0 }, color = palette.rock },
      },
    },
  }
end

local function concrete_deck(style, from, to)
  local length, middle = to - from, (from + to) / 2
  -- Beams across its underside, which is all of it that the camera sees.
  local beams = {}
  for z = math.ceil(from / 30) * 30 + 15, to - 2, 30 do
    beams[#beams + 1] = shapes.box {
      size = { 136, 3, 2.5 }, at = { 0, pillars.UNDERSIDE - 1.5, z }, color = palette.slate, top = style.deck,
    }
  end
  return {
    shapes.box {
      size = { 140, DECK, length }, bevel = 1.2, at = { 0, pillars.UNDERSIDE + DECK / 2, middle }, color = style.deck,
      top = style.deck_top,
    },
    shapes.group {
      mirror = "x",
      shapes.box { size = { 2, 5, length }, at = { 69, TOP + 2.5, middle }, color = palette.smoke },
      shapes.box { size = { 2.6, 1, length }, at = { 69, TOP + 5.5, middle }, color = style.parapet },
      -- Lamps under the deck, over the side lanes.
      shapes.box { size = { 1.4, 0.4, length - 6 }, at = { 20, pillars.UNDERSIDE - 0.2, middle }, color = style.lights,
        glows = true },
    },
    -- The deck's road, with its middle line.
    shapes.box { size = { 1, 0.2, length }, at = { 0, TOP + 0.1, middle }, color = palette.white },
    beams,
  }
end

local function girder_deck(style, from, to)
  local length, middle = to - from, (from + to) / 2
  local cross = {}
  for z = math.ceil(from / 30) * 30 + 15, to - 2, 30 do
    cross[#cross + 1] = shapes.box { size = { 56, 3, 2 }, at = { 0, pillars.UNDERSIDE + 1.5, z }, color = style.pier }
  end
  return {
    shapes.box { size = { 64, 2, length }, at = { 0, pillars.UNDERSIDE + 4, middle }, color = style.deck,
      top = style.deck_top },
    cross,
    shapes.group {
      mirror = "x",
      shapes.box { size = { 3, 16, length }, bevel = 0.6, at = { 30, pillars.UNDERSIDE + 8, middle }, color = style.deck,
        top = style.deck_top },
      shapes.box { size = { 4, 1, length }, at = { 30, pillars.UNDERSIDE + 16.5, middle }, color = style.parapet },
      shapes.box { size = { 1.4, 0.4, length - 6 }, at = { 20, pillars.UNDERSIDE - 0.2, middle }, color = style.lights,
        glows = true },
    },
  }
end

-- The fence along the track's edges, where the piers' yard begins.
local function fence(length)
  local post = shapes.box { size = { 0.8, 6, 0.8 }, at = { 0, structures.GROUND + 3, 0 }, color = palette.iron }
  return shapes.group {
    mirror = "x",
    at = { 0, 0, 0 },
    shapes.group { at = { structures.EDGE + 2, 0, 0 }, structures.along(post, 7.5, 15, math.floor(length / 15)) },
    shapes.box { size = { 0.5, 0.5, length }, at = { structures.EDGE + 2, structures.GROUND + 5.4, length / 2 },
      color = palette.slate },
    shapes.box { size = { 0.5, 0.5, length }, at = { structures.EDGE + 2, structures.GROUND + 2.6, length / 2 },
      color = palette.slate },
  }
end

-- One piece: style "concrete" or "girder", or a table of a style's colours with `build = "concrete"` or "girder", and
-- sequence "start", "mid" or "end".
function pillars.piece(name, sequence)
  local style = type(name) == "table" and name or pillars.STYLES[name]
    or error("There is no viaduct '" .. tostring(name) .. "'.")
  local length = sequence == "mid" and 180 or 90
  local from = sequence == "start" and OVERHANG or 0
  local to = sequence == "end" and length - OVERHANG or length
  local piers = sequence == "mid" and { 45, 135 } or { 45 }
  local concrete = (style.build or name) == "concrete"
  local parts = {
    structures.side_ground(length, style.ground, style.ground_top),
    fence(length),
    concrete and concrete_deck(style, from, to) or girder_deck(style, from, to),
  }
  for _, z in ipairs(piers) do
    parts[#parts + 1] = concrete and concrete_pier(style, z) or girder_pier(style, z)
  end
  -- The deck's open ends show its thickness with a warning stripe.
  local open_ends = { start = { from, -1 }, ["end"] = { to, 1 } }
  if open_ends[sequence] then
    local z, outwards = table.unpack(open_ends[sequence])
    parts[#parts + 1] = shapes.box {
      size = { concrete and 140 or 64, 2, 0.6 }, at = { 0, pillars.UNDERSIDE + 1.5, z + outwards * 0.3 },
      color = palette.sun,
    }
  end
  return structures.piece { length = length, parts = parts }
end

return pillars
