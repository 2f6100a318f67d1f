-- The city's buildings: each with a ground floor, rows of windows and a roofline.
--
--     local buildings = require "themes.city.buildings"
--     buildings.house { x = 58, z = 10, length = 40, depth = 30, floors = 2, wall = palette.peach }
--     buildings.block { x = 50, z = 60, length = 60, depth = 34, floors = 4, ground = "shop", sign = palette.yolk }
--     buildings.tower { x = 52, z = 20, length = 56, depth = 44, floors = 10, glass = "bands" }
--
-- A building stands on the right of the track: its front, at `x`, faces the track, and its near end, at `z`, faces the
-- runner. Those two sides and the roof are what the run's camera sees, so only they carry windows. It runs from `z` to
-- `z + length` and from `x` to `x + depth`.

local street = require "themes.city.street"

local buildings = {}

buildings.FLOOR = 15 -- Height of an upper floor.
buildings.GROUND_FLOOR = 18

local GLASS = palette.lighter(palette.smurf, 0.15)
local GLASS_TOP = palette.cloud
local SHOP_GLASS = palette.lighter(palette.boston, 0.2)

-- Facing the track (towards -x) or the runner (towards -z). A quad faces -z unturned.
local FACING = { front = { 0, 90, 0 }, near = { 0, 0, 0 } }

local function on_face(face, x, y, z, parts)
  return shapes.group { at = { x, y, z }, turn = FACING[face], parts }
end

-- A window, `width` by `height`, flat on a face, in a frame of that colour unless `frame` is false.
local function window(width, height, frame, across)
  return shapes.group {
    at = { across, 0, 0 },
    frame and shapes.quad { size = { width + 1.4, height + 1.4 }, color = frame } or false,
    shapes.quad { size = { width, height }, at = { 0, 0, -0.12 }, color = GLASS, top = GLASS_TOP },
  }
end

-- Evenly spaced windows across a face `span` wide, at most `spacing` apart, kept clear of its rounded edges.
local function window_row(span, spacing, width, height, frame)
  local count = math.max(1, math.floor((span - 6) / spacing))
  local step = (span - 6) / count
  local row = {}
  for index = 1, count do
    row[index] = window(width, height, frame, -span / 2 + 3 + step * (index - 0.5))
  end
  return row
end

-- How wide a face is, and where its middle lies.
local function face_span(face, b)
  if face == "front" then
    return b.length, b.x - 0.15, b.z + b.length / 2
  end
  return b.depth, b.x + b.depth / 2, b.z - 0.15
end

-- What `make` (span) puts across the middle of every upper floor of both seen faces, `span` being the face's width.
local function on_upper_floors(b, first_floor_top, make)
  local parts = {}
  for _, face in ipairs { "front", "near" } do
    local span, x, z = face_span(face, b)
    for floor = 1, b.floors do
      local y = first_floor_top + (floor - 0.5) * buildings.FLOOR
      parts[#parts + 1] = on_face(face, x, y, z, make(span))
    end
  end
  return parts
end

-- Punched windows on every upper floor of both seen faces.
local function upper_windows(b, first_floor_top)
  local frame = b.frames ~= false and b.trim
  return on_upper_floors(b, first_floor_top, function(span)
    return window_row(span, b.spacing or 10, b.window_width or 5, 7, frame)
  end)
end

-- A strip of glass around each floor, as offices have.
local function glass_bands(b, first_floor_top)
  return on_upper_floors(b, first_floor_top, function(span)
    return { shapes.quad { size = { span - 5, buildings.FLOOR * 0.62 }, color = GLASS, top = GLASS_TOP } }
  end)
end

-- An awning in stripes over a shop window.
local function awning(length, colors)
  local stripes = {}
  local count = math.max(2, math.floor(length / 12))
  for index = 1, count do
    stripes[index] = shapes.box {
      size = { 6, 0.6, length / count }, at = { 0, 0, -length / 2 + (index - 0.5) * length / count },
      color = colors[index % 2 + 1],
    }
  end
  return shapes.group { turn = { 0, 0, 18 }, stripes }
end

-- What the ground floor shows of each kind.
local GROUND_FLOORS = {}

-- A shop: a wide window, a door, a striped awning and a sign above it.
function GROUND_FLOORS.shop(b)
  local height = buildings.GROUND_FLOOR
  local front = b.length - 8
  local shop = front * 0.7
  return {
    on_face("front", b.x - 0.15, street.KERB + height * 0.42, b.z + 4 + shop / 2, {
      shapes.quad { size = { shop + 1.6, height * 0.62 + 1.6 }, color = b.trim },
      shapes.quad { size = { shop, height * 0.62 }, at = { 0, 0, -0.12 }, color = SHOP_GLASS, top = GLASS },
    }),
    on_face("front", b.x - 0.15, street.KERB + 6.5, b.z + 4 + shop + (front - shop) / 2, {
      shapes.quad { size = { 5.5, 13 }, color = b.door or palette.teal },
    }),
    shapes.group {
      at = { b.x - 2.6, street.KERB + height * 0.8, b.z + 4 + shop / 2 },
      awning(shop + 2, { b.awning or palette.coral, palette.white }),
    },
    shapes.box {
      size = { 1, 4.4, shop * 0.7 }, at = { b.x - 0.6, street.KERB + height - 1.6, b.z + 4 + shop / 2 },
      color = b.sign or palette.yolk,
    },
    on_face("front", b.x - 1.15, street.KERB + height - 1.6, b.z + 4 + shop / 2, {
      shapes.quad { size = { shop * 0.45, 1.4 }, color = palette.white },
    }),
  }
end

-- A front door with a step, and windows beside it.
function GROUND_FLOORS.door(b)
  local height = buildings.GROUND_FLOOR
  local door_z = b.z + b.length * (b.door_at or 0.3)
  return {
    on_face("front", b.x - 0.15, street.KERB + 6.5, door_z, {
      shapes.quad { size = { 7, 14 }, color = b.trim },
      shapes.quad { size = { 5.5, 12.5 }, at = { 0, -0.75, -0.12 }, color = b.door or palette.teal },
    }),
    shapes.box { size = { 3, 1, 9 }, at = { b.x - 1.5, street.KERB + 0.5, door_z }, color = palette.smoke },
    on_face("front", b.x - 0.15, street.KERB + height * 0.5, (door_z + b.z + b.length) / 2 + 2,
      { window(6, 7, b.trim, 0) }),
    on_face("near", b.x + b.depth / 2, street.KERB + height * 0.5, b.z - 0.15,
      window_row(b.depth, 11, 6, 7, b.trim)),
  }
end

-- A lobby: a glass front with a canopy.
function GROUND_FLOORS.lobby(b)
  local height = buildings.GROUND_FLOOR
  return {
    on_face("front", b.x - 0.15, street.KERB + height * 0.45, b.z + b.length / 2, {
      shapes.quad { size = { b.length - 10, height * 0.8 }, color = SHOP_GLASS, top = GLASS },
    }),
    shapes.box {
      size = { 7, 1.2, b.length * 0.4 }, at = { b.x - 3.5, street.KERB + height * 0.85, b.z + b.length / 2 },
      color = b.trim,
    },
  }
end

function GROUND_FLOORS.none()
  return {}
end

-- The top of the walls, of each kind. Each returns its parts and the height that it adds.
local ROOFS = {}

-- A ridged roof, its gable towards the runner, with a chimney.
function ROOFS.gable(b, top)
  local rise = b.depth * 0.42
  local over = 2
  local half = b.depth / 2
  local roof = {
    { -half - over, -1.2 }, { -half - over, 0 }, { 0, rise + 1.2 }, { half + over, 0 }, { half + over, -1.2 },
    { 0, rise },
  }
  return {
    shapes.extrusion {
      outline = { { -half + 0.5, 0 }, { half - 0.5, 0 }, { 0, rise - 0.6 } }, depth = b.length - 1,
      at = { b.x + half, top, b.z + b.length / 2 }, color = b.wall,
    },
    shapes.extrusion {
      outline = roof, depth = b.length + 2.5, at = { b.x + half, top, b.z + b.length / 2 },
      color = b.roof, top = palette.lighter(b.roof, 0.25),
    },
    shapes.box {
      size = { 3.5, 8, 3.5 }, at = { b.x + half * 1.4, top + rise * 0.7, b.z + b.length * 0.7 },
      color = palette.lighter(palette.brick, 0.1),
    },
  }, rise
end

-- A flat roof behind a parapet, with what stands on roofs.
function ROOFS.flat(b, top)
  local parts = {
    shapes.box {
      size = { b.depth + 1.2, 2.2, b.length + 1.2 }, at = { b.x + b.depth / 2, top + 0.6, b.z + b.length / 2 },
      color = b.trim,
    },
    shapes.quad {
      size = { b.depth - 3, b.length - 3 }, turn = { 90, 0, 0 },
      at = { b.x + b.depth / 2, top + 1.75, b.z + b.length / 2 },
      color = palette.lighter(palette.slate, 0.2),
    },
  }
  if b.tank then
    local x, z = b.x + b.depth * 0.6, b.z + b.length * 0.65
    parts[#parts + 1] = shapes.group {
      at = { x, top + 1.5, z },
      shapes.box { size = { 5, 6, 5 }, at = { 0, 3, 0 }, color = palette.bark },
      shapes.cylinder { radius = 4, height = 7, sides = 6, at = { 0, 9.5, 0 }, color = palette.timber },
      shapes.cone { radius = 4.6, height = 2.5, sides = 6, at = { 0, 14.2, 0 }, color = palette.bark },
    }
  end
  if b.antenna then
    parts[#parts + 1] = shapes.box {
      size = { 0.6, 14, 0.6 }, at = { b.x + b.depth * 0.3, top + 8, b.z + b.length * 0.3 }, color = palette.iron,
    }
  end
  if b.units then
    parts[#parts + 1] = shapes.box {
      size = { 6, 4, 8 }, at = { b.x + b.depth * 0.35, top + 3, b.z + b.length * 0.5 },
      color = palette.chrome,
    }
  end
  return parts, 2
end

-- A stepped top, as towers have, with a lit beacon.
function ROOFS.stepped(b, top)
  local step = 8
  return {
    shapes.box {
      size = { b.depth + 1.2, 1.6, b.length + 1.2 }, at = { b.x + b.depth / 2, top + 0.2, b.z + b.length / 2 },
      color = b.trim,
    },
    shapes.box {
      size = { b.depth * 0.6, step, b.length * 0.6 }, at = { b.x + b.depth / 2, top + step / 2, b.z + b.length / 2 },
      color = b.wall, top = palette.lighter(b.wall, 0.2),
    },
    shapes.box {
      size = { 0.8, 12, 0.8 }, at = { b.x + b.depth / 2, top + step + 6, b.z + b.length / 2 }, color = palette.iron,
    },
    shapes.box {
      size = { 1.8, 1.8, 1.8 }, at = { b.x + b.depth / 2, top + step + 12.5, b.z + b.length / 2 }, color = palette.ruby,
      glows = true,
    },
  }, step
end

-- A band of colour from `bottom` to `top` across both seen faces.
local function bands(b, bottom, top, color)
  local parts = {}
  for _, face in ipairs { "front", "near" } do
    local span, x, z = face_span(face, b)
    -- Just behind the windows, which stand 0.15 off the wall.
    local inset_x, inset_z = face == "front" and 0.05 or 0, face == "near" and 0.05 or 0
    parts[#parts + 1] = on_face(face, x + inset_x, (bottom + top) / 2, z + inset_z, {
      shapes.quad { size = { span - 1.6, top - bottom }, color = color },
    })
  end
  return parts
end

local function complete(b)
  assert(b.x and b.z and b.length and b.depth, "A building needs x, z, length and depth.")
  b.floors = b.floors or 2
  b.wall = b.wall or palette.cream
  b.trim = b.trim or palette.white
  b.roof = b.roof or palette.brick
  return b
end

-- A building of `floors` upper floors over a ground floor: { x, z, length, depth, floors, wall, trim, base, ground =
-- "shop", "door", "lobby" or "none", roof = "flat", "gable" or "stepped", glass = "windows" or "bands", ... }.
local function building(b)
  b = complete(b)
  local base = b.base or palette.lighter(b.wall, 0.3)
  local first_floor_top = street.KERB + buildings.GROUND_FLOOR
  local top = first_floor_top + b.floors * buildings.FLOOR
  local roof_of = ROOFS[b.roof_kind or "flat"] or error("There is no roof '" .. tostring(b.roof_kind) .. "'.")
  local roof, rise = roof_of(b, top)
  local parts = {
    shapes.box {
      size = { b.depth, top - street.KERB + 0.5, b.length }, bevel = 1.2,
      at = { b.x + b.depth / 2, (top + street.KERB - 0.5) / 2, b.z + b.length / 2 }, color = b.wall,
    },
    -- The ground floor has a colour of its own, under a band.
    bands(b, street.KERB, first_floor_top, base),
    bands(b, first_floor_top - 0.7, first_floor_top + 0.7, b.trim),
    (GROUND_FLOORS[b.ground or "door"] or error("There is no ground floor '" .. tostring(b.ground) .. "'."))(b),
    b.glass == "bands" and glass_bands(b, first_floor_top) or upper_windows(b, first_floor_top),
    roof,
  }
  return shapes.group(parts), top + rise
end

-- A house of one or two floors under a ridged roof.
function buildings.house(b)
  b.roof_kind = b.roof_kind or "gable"
  b.ground = b.ground or "door"
  b.floors = b.floors or 1
  b.spacing = b.spacing or 12
  b.window_width = b.window_width or 6
  return building(b)
end

-- A block of flats or shops, three to six floors, with a flat roof.
function buildings.block(b)
  b.roof_kind = b.roof_kind or "flat"
  b.floors = b.floors or 4
  return building(b)
end

-- A tower of offices or flats.
function buildings.tower(b)
  b.roof_kind = b.roof_kind or "stepped"
  b.ground = b.ground or "lobby"
  b.floors = b.floors or 9
  return building(b)
end

-- A plain block far from the track, seen only through the haze: a box, a cap and bands of windows on its near end and,
-- every other floor, on its front.
function buildings.backdrop(b)
  local top = street.GROUND + b.height
  local parts = {
    shapes.box {
      size = { b.depth, b.height, b.length },
      at = { b.x + b.depth / 2, street.GROUND + b.height / 2, b.z + b.length / 2 },
      color = b.wall, top = palette.lighter(b.wall, 0.2),
    },
    shapes.box {
      size = { b.depth + 1, 2, b.length + 1 }, at = { b.x + b.depth / 2, top, b.z + b.length / 2 },
      color = palette.white,
    },
  }
  for floor = 1, math.floor((b.height - 10) / 16) do
    local y = street.GROUND + 6 + floor * 16
    parts[#parts + 1] = on_face("near", b.x + b.depth / 2, y, b.z - 0.2, {
      shapes.quad { size = { b.depth - 6, 7 }, color = GLASS, top = GLASS_TOP },
    })
    if floor % 2 == 0 then
      parts[#parts + 1] = on_face("front", b.x - 0.2, y, b.z + b.length / 2, {
        shapes.quad { size = { b.length - 6, 7 }, color = GLASS, top = GLASS_TOP },
      })
    end
  end
  return shapes.group(parts), top
end

return buildings
