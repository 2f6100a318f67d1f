-- The viaduct that the track runs under: a deck high over all three lanes, carried on piers beside the track and on
-- the pillars that the track itself sets in the lanes, which reach up to the deck's underside at 76.
--
-- Its start and end pieces are one block long, its middle pieces two; the deck begins 20 into the start piece and
-- ends 20 before the end of the end piece, where the shade of the ground under it fades.
--
-- The track sees only the deck's underside and edges, so its top is left out: a flight over the viaduct looks down
-- through it onto the track, where it would see a slab.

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
  -- An old brick viaduct, with an arcade of arches beside the track and a stone cornice.
  brick = {
    deck = palette.brick, deck_top = palette.peach, pier = palette.brick, pier_top = palette.peach,
    parapet = palette.cream, ground = palette.mix(palette.grass, palette.sand, 0.5), ground_top = palette.mint,
    lights = palette.glow,
  },
}

-- The arcade: its piers stand 90 apart, and each arch's crown lies halfway between, which is where a piece's seam
-- falls too. So a piece draws whole arches inside it and half arches at its seams, and neighbours meet in the crown.
local ARCADE_X = 46
local ARCADE_PIER = 12 -- Along z.
local ARCADE_SPRING = 40
local ARCADE_STEPS = 8

-- A deck with no top, `width` across and `thickness` deep under `top`: its underside and its two edges.
local function open_deck(style, width, thickness, top, from, to)
  local length, middle = to - from, (from + to) / 2
  return {
    shapes.quad { size = { width, length }, turn = { -90, 0, 0 }, at = { 0, top - thickness, middle }, color = style.deck },
    shapes.group {
      mirror = "x",
      shapes.quad {
        size = { length, thickness }, turn = { 0, -90, 0 }, at = { width / 2, top - thickness / 2, middle },
        color = style.deck, top = style.deck_top,
      },
    },
  }
end

local function concrete_pier(style, z)
  return structures.support(shapes.group {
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
  })
end

local function girder_pier(style, z)
  local height = pillars.UNDERSIDE - 2
  local brace_length = math.sqrt(height * height / 4 + 16 * 16)
  local brace_angle = math.deg(math.atan(16, height / 2))
  return structures.support(shapes.group {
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
  })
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
    open_deck(style, 140, DECK, TOP, from, to),
    shapes.group {
      mirror = "x",
      shapes.box { size = { 2, 5, length }, at = { 69, TOP + 2.5, middle }, color = palette.smoke },
      shapes.box { size = { 2.6, 1, length }, at = { 69, TOP + 5.5, middle }, color = style.parapet },
      -- Lamps under the deck, over the side lanes.
      shapes.box { size = { 1.4, 0.4, length - 6 }, at = { 20, pillars.UNDERSIDE - 0.2, middle }, color = style.lights,
        glows = true },
    },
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
    open_deck(style, 64, 2, pillars.UNDERSIDE + 5, from, to),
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

local function brick_pier(style, z)
  return structures.support(shapes.group {
    at = { 0, 0, z },
    shapes.group {
      mirror = "x",
      shapes.box {
        size = { 10, pillars.UNDERSIDE, ARCADE_PIER }, at = { ARCADE_X, pillars.UNDERSIDE / 2, 0 }, color = style.pier,
        top = style.pier_top,
      },
      shapes.box { size = { 11, 2, ARCADE_PIER + 1 }, at = { ARCADE_X, ARCADE_SPRING, 0 }, color = style.parapet },
    },
  })
end

-- The wall over an arch from `first` to `last` along z, whose crown lies at `crown`: a whole arch, or the half of one
-- on either side of its crown.
local function spandrel(style, first, last, crown)
  local half = (90 - ARCADE_PIER) / 2
  local rise = pillars.UNDERSIDE - 6 - ARCADE_SPRING
  local outline = { { first - crown, pillars.UNDERSIDE } }
  local from = math.deg(math.acos(math.max(-1, math.min(1, (first - crown) / half))))
  local to = math.deg(math.acos(math.max(-1, math.min(1, (last - crown) / half))))
  structures.ellipse(0, ARCADE_SPRING, half, rise, from, to, ARCADE_STEPS, outline)
  outline[#outline + 1] = { last - crown, pillars.UNDERSIDE }
  -- The outline runs along -z once turned to face x, so it is drawn mirrored in u.
  for _, point in ipairs(outline) do
    point[1] = -point[1]
  end
  return shapes.group {
    mirror = "x",
    shapes.extrusion { outline = outline, depth = 4, turn = { 0, 90, 0 }, at = { ARCADE_X, 0, crown },
      color = style.pier, top = style.pier_top },
  }
end

local function brick_deck(style, from, to)
  local length, middle = to - from, (from + to) / 2
  return {
    open_deck(style, 2 * ARCADE_X + 10, DECK, TOP, from, to),
    shapes.group {
      mirror = "x",
      shapes.box { size = { 3, 2, length }, at = { ARCADE_X + 4, TOP + 1, middle }, color = style.parapet },
      shapes.box { size = { 1.4, 0.4, length - 6 }, at = { 20, pillars.UNDERSIDE - 0.2, middle }, color = style.lights,
        glows = true },
    },
  }
end

-- The arches of a piece whose piers stand at `piers`, between `from` and `to`.
local function arcade(style, piers, from, to)
  local parts = {}
  local half = ARCADE_PIER / 2
  for index, z in ipairs(piers) do
    parts[#parts + 1] = brick_pier(style, z)
    local before = index == 1 and math.max(from, z - 45) or nil
    if before and before < z - half then
      parts[#parts + 1] = spandrel(style, before, z - half, z - 45)
    end
    local after = piers[index + 1] and piers[index + 1] - half or math.min(to, z + 45)
    if after > z + half then
      parts[#parts + 1] = spandrel(style, z + half, after, piers[index + 1] and (z + piers[index + 1]) / 2 or z + 45)
    end
  end
  return parts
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

-- Scrub and stones on the yard beside the track, beyond the piers, so that a flight over the viaduct looks down on
-- more than two bare plots of ground. It is laid out over a middle piece; those of one block take its first half.
local YARD = {
  { 62, 15, "bush", 8 },
  { 66, 95, "bush", 7 },
  { 72, 60, "boulder", 7 },
  { 76, 165, "tree", 20 },
  { 84, 125, "bush", 9 },
  { 88, 100, "tree", 22 },
  { 92, 35, "tree", 18 },
  { 96, 75, "bush", 8 },
  { 100, 150, "boulder", 8 },
  { 106, 5, "bush", 9 },
  { 110, 55, "bush", 7 },
  { 116, 115, "tree", 20 },
  { 122, 85, "boulder", 6 },
  { 124, 170, "bush", 8 },
}

-- One piece: style "concrete", "girder" or "brick", or a table of a style's colours with `build` one of those three, and
-- sequence "start", "mid" or "end".
function pillars.piece(name, sequence)
  local style = type(name) == "table" and name or pillars.STYLES[name]
    or error("There is no viaduct '" .. tostring(name) .. "'.")
  local length, from, to = structures.span(sequence, OVERHANG)
  local piers = sequence == "mid" and { 45, 135 } or { 45 }
  local build = style.build or name
  local parts = {
    structures.side_ground(length, style.ground, style.ground_top),
    structures.yard(YARD, length, 180),
    fence(length),
  }
  local widths = { concrete = 140, girder = 64, brick = 2 * ARCADE_X + 10 }
  if build == "brick" then
    parts[#parts + 1] = brick_deck(style, from, to)
    parts[#parts + 1] = arcade(style, piers, from, to)
  else
    local concrete = build == "concrete"
    parts[#parts + 1] = concrete and concrete_deck(style, from, to) or girder_deck(style, from, to)
    for _, z in ipairs(piers) do
      parts[#parts + 1] = concrete and concrete_pier(style, z) or girder_pier(style, z)
    end
  end
  -- The deck's open ends show its thickness with a warning stripe.
  local open_ends = { start = { from, -1 }, ["end"] = { to, 1 } }
  if open_ends[sequence] then
    local z, outwards = table.unpack(open_ends[sequence])
    parts[#parts + 1] = shapes.box {
      size = { widths[build], 2, 0.6 }, at = { 0, pillars.UNDERSIDE + 1.5, z + outwards * 0.3 },
      color = palette.sun,
    }
  end
  return structures.piece { length = length, parts = parts }
end

return pillars
