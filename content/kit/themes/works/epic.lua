-- The set piece: the track leaves the bank and crosses the river, on a red arched bridge or a white suspension bridge.
-- Each piece is four blocks. No ground is laid under this kind, so the pieces carry their own tracks, on land or on the
-- bridge's deck. All pieces of one crossing are of one bridge.

local structures = require "themes.works.structures"

local epic = {}

epic.LENGTH = 360
local WATER = -40
local DECK_TOP = -4.5 -- Where the ballast rests.
local DECK = 6
local BANK = 210 -- Along z, from the land's side: where the start piece's bank ends and its bridge begins.
local ARCH = { x = 35, rise = 98, foot = -6, radius = 3 }
epic.BRIDGES = {
  arch = { body = palette.ruby, light = palette.coral, dark = palette.crimson },
  suspension = { body = palette.chrome, light = palette.white, dark = palette.tuna, cable = palette.teal },
}
local PYLON = { z = 40, height = 112, width = 6 } -- Of the suspension bridge's towers, from each end of its span.

-- One colour throughout, so that the pieces' stretches of river meet without a seam.
local function water(from, to)
  return shapes.quad {
    size = { 2 * 400, to - from }, turn = { 90, 0, 0 }, at = { 0, WATER, (from + to) / 2 },
    color = palette.push,
  }
end

-- The riverside walk on a bank from `from` to `to`: a paved path under the lamps, every 45, and beyond it a row of
-- trees with clipped bushes between them, so that the lawn reads as a park and not as a bare green plane.
local PATH = { from = 36, to = 46 } -- Across x, beside the track's edge.
local function riverside(from, to)
  local parts = {
    shapes.group {
      mirror = "x",
      shapes.quad {
        size = { PATH.to - PATH.from, to - from }, turn = { 90, 0, 0 },
        at = { (PATH.from + PATH.to) / 2, structures.GROUND + 0.05, (from + to) / 2 }, color = palette.sand,
      },
      shapes.quad {
        size = { 0.8, to - from }, turn = { 90, 0, 0 }, at = { PATH.to + 0.4, structures.GROUND + 0.06, (from + to) / 2 },
        color = palette.smoke,
      },
    },
  }
  local crowns = { palette.grass, palette.christi, palette.spring }
  for index, z in ipairs { from + 25, from + 70, from + 115, from + 160 } do
    if z < to - 10 then
      parts[#parts + 1] = shapes.group {
        mirror = "x",
        structures.tree(62 + 10 * (index % 2), structures.GROUND, z, 16 + 3 * (index % 3), crowns[index % 3 + 1]),
        shapes.box { size = { 0.8, 16, 0.8 }, at = { 40, structures.GROUND + 8, z + 20 }, color = palette.oxford },
        shapes.box { size = { 2.4, 1.6, 2.4 }, at = { 40, structures.GROUND + 16.6, z + 20 }, color = palette.glow,
          glows = true },
        shapes.sphere {
          radius = 3.5, sides = 6, scale = { 1.3, 0.7, 1.6 }, at = { 54, structures.GROUND + 2, z + 22 },
          color = crowns[(index + 1) % 3 + 1], top = palette.lime,
        },
      }
    end
  end
  return parts
end

-- The bank, from `from` to `to`, with its quay wall at `face` looking over the water along z.
local function land(from, to, face)
  local length, middle = to - from, (from + to) / 2
  return {
    riverside(from, to),
    shapes.box {
      size = { 2 * structures.SIDE, DECK_TOP - WATER, length }, at = { 0, (DECK_TOP + WATER) / 2, middle },
      color = palette.rock, top = palette.smoke,
    },
    shapes.group { mirror = "x", structures.bank(DECK_TOP, from, to, palette.grass, palette.grape) },
    -- The quay's coping, over the water, beside the track only: a bar across the lanes would read as a hurdle.
    shapes.group {
      mirror = "x",
      shapes.box {
        size = { structures.SIDE - structures.EDGE, 2, 3 },
        at = { (structures.SIDE + structures.EDGE) / 2, structures.GROUND, face }, color = palette.chrome,
      },
    },
  }
end

-- The deck from `from` to `to`, with its walkways and railings, and a pier at each z of `piers`.
local function deck(bridge, from, to, piers)
  local length, middle = to - from, (from + to) / 2
  local post = shapes.box { size = { 0.6, 5, 0.6 }, color = palette.white }
  local parts = {
    shapes.box {
      size = { 2 * ARCH.x + 2, DECK, length }, at = { 0, DECK_TOP - DECK / 2, middle }, color = bridge.dark,
      top = bridge.body,
    },
    shapes.group {
      mirror = "x",
      shapes.box { size = { 4, 1, length }, at = { structures.EDGE + 2, structures.GROUND - 0.5, middle },
        color = palette.timber },
      shapes.box { size = { 2.4, 8, length }, at = { ARCH.x, DECK_TOP + 2, middle }, color = bridge.body,
        top = bridge.light },
      shapes.group { at = { ARCH.x, DECK_TOP + 8.5, 0 }, structures.along(post, from + 5, 10, math.floor(length / 10)) },
      shapes.box { size = { 0.8, 0.8, length }, at = { ARCH.x, DECK_TOP + 11, middle }, color = palette.white },
    },
  }
  for _, z in ipairs(piers) do
    parts[#parts + 1] = shapes.box {
      size = { 2 * ARCH.x + 10, DECK_TOP - DECK - WATER, 14 }, bevel = 1.5,
      at = { 0, (DECK_TOP - DECK + WATER) / 2, z }, color = palette.smoke, top = palette.chrome,
    }
  end
  return parts
end

-- A tube along the whole piece on the side at `x`, through `steps` points at `height` (z): { radius, sides, color }.
local function span_curve(x, height, steps, tube)
  local path = {}
  for step = 0, steps do
    local z = epic.LENGTH * step / steps
    path[#path + 1] = { x, height(z), z }
  end
  return shapes.tube { path = path, radius = tube.radius, sides = tube.sides, color = tube.color }
end

-- White hangers `thickness` square on the side at `x`, every `step` from `first` to `last` along z, from `height` (z)
-- down to the deck.
local function hangers(x, height, first, last, step, thickness)
  local parts = {}
  for z = first, last, step do
    local top = height(z)
    parts[#parts + 1] = shapes.box {
      size = { thickness, top - DECK_TOP, thickness }, at = { x, (top + DECK_TOP) / 2, z }, color = palette.white,
    }
  end
  return parts
end

local function arch_height(z)
  local t = (z - epic.LENGTH / 2) / (epic.LENGTH / 2)
  return ARCH.foot + ARCH.rise * (1 - t * t)
end

-- Two arches over the whole piece, with their hangers and the bracing between their crowns.
local function arches(bridge)
  local parts = {}
  for _, x in ipairs { -ARCH.x, ARCH.x } do
    parts[#parts + 1] = span_curve(x, arch_height, 18, { radius = ARCH.radius, sides = 6, color = bridge.body })
    parts[#parts + 1] = hangers(x, arch_height, 30, epic.LENGTH - 30, 30, 0.8)
  end
  for _, z in ipairs { 120, 180, 240 } do
    parts[#parts + 1] = shapes.box {
      size = { 2 * ARCH.x, 2.4, 2.4 }, at = { 0, arch_height(z) - 2, z }, color = bridge.dark,
    }
  end
  return parts
end

-- The main cables' height at z: from the towers' tops down to just over the railings in the middle of the span, and
-- down to the deck at the piece's ends, where they are anchored.
local function cable_height(z)
  local top, low = PYLON.height - 4, DECK_TOP + 14
  if z < PYLON.z or z > epic.LENGTH - PYLON.z then
    local t = math.min(z, epic.LENGTH - z) / PYLON.z
    return DECK_TOP + 10 + (top - DECK_TOP - 10) * t
  end
  local t = (z - epic.LENGTH / 2) / (epic.LENGTH / 2 - PYLON.z)
  return low + (top - low) * t * t
end

-- Two towers beside the track with a beam high over it, the cables slung between them and the hangers that carry the
-- deck.
local function suspension(bridge)
  local parts = {}
  for _, z in ipairs { PYLON.z, epic.LENGTH - PYLON.z } do
    parts[#parts + 1] = shapes.group {
      at = { 0, 0, z },
      shapes.group {
        mirror = "x",
        structures.support(shapes.box {
          size = { PYLON.width, PYLON.height - WATER, PYLON.width + 2 }, bevel = 1,
          at = { ARCH.x + 3, (PYLON.height + WATER) / 2, 0 }, color = bridge.body, top = bridge.light,
        }),
        shapes.sphere { radius = 2, sides = 8, at = { ARCH.x + 3, PYLON.height + 2, 0 }, color = palette.coral,
          glows = true },
      },
      shapes.box { size = { 2 * ARCH.x + 12, 6, 5 }, bevel = 1, at = { 0, PYLON.height - 14, 0 }, color = bridge.body,
        top = bridge.light },
      shapes.box { size = { 2 * ARCH.x + 12, 4, 5 }, bevel = 1, at = { 0, structures.CLEARANCE + 14, 0 },
        color = bridge.dark },
    }
  end
  for _, x in ipairs { -ARCH.x, ARCH.x } do
    parts[#parts + 1] = span_curve(x, cable_height, 24, { radius = 1.1, sides = 5, color = bridge.cable })
    parts[#parts + 1] = hangers(x, cable_height, PYLON.z + 20, epic.LENGTH - PYLON.z - 20, 20, 0.6)
  end
  return parts
end

-- The bank's end of the bridge: stone pylons with lamps either side of the track at `z`.
local function abutment(bridge, z)
  return shapes.group {
    mirror = "x",
    at = { 0, 0, z },
    structures.support(shapes.box { size = { 10, 44, 10 }, bevel = 1.2, at = { ARCH.x + 6, 22 + DECK_TOP, 0 },
      color = palette.smoke, top = palette.chrome }),
    shapes.box { size = { 12, 3, 12 }, bevel = 0.8, at = { ARCH.x + 6, 41 + DECK_TOP, 0 }, color = bridge.body },
    shapes.sphere { radius = 2.6, sides = 10, at = { ARCH.x + 6, 45.5 + DECK_TOP, 0 }, color = palette.glow,
      glows = true },
  }
end

-- "start" (bank, then the bridge), "mid" (the span) or "end" (the bridge, then the far bank), of the bridge "arch" or
-- "suspension".
function epic.piece(sequence, name)
  name = name or "arch"
  local bridge = epic.BRIDGES[name] or error("There is no bridge '" .. tostring(name) .. "'.")
  local parts = { structures.tracks { length = epic.LENGTH } }
  local function add(part)
    parts[#parts + 1] = part
  end
  if sequence == "mid" then
    add(water(0, epic.LENGTH))
    add(deck(bridge, 0, epic.LENGTH, { 0, epic.LENGTH }))
    add(name == "arch" and arches(bridge) or suspension(bridge))
  else
    local bank, land_from, land_to, bridge_from, bridge_to = structures.shore(sequence, epic.LENGTH, BANK)
    add(land(land_from, land_to, bank))
    add(water(bridge_from, bridge_to))
    add(deck(bridge, bridge_from, bridge_to, { (bridge_from + bridge_to) / 2 }))
    add(abutment(bridge, bank))
  end
  return structures.piece { length = epic.LENGTH, parts = parts }
end

return epic
