-- The harbour town's buildings: tall, narrow houses whose steep gables face the track, striped beach huts, tarred net
-- sheds and brick warehouses with a hoist under the gable.
--
--     houses.house { x = 52, z = 10, width = 18, depth = 24, floors = 3, wall = palette.sky, roof = palette.brick }
--
-- Each is drawn for the right of the track, with the track at smaller x: `x` is its front, which faces the track, `z`
-- where it begins, and it runs `width` along z and `depth` away from the track. All stand on the pavement's top.

local houses = {}

houses.KERB = 1.2 -- The pavement's top, where they stand.
houses.FLOOR = 9 -- Height of a storey.

local FACING = { 0, 90, 0 } -- A quad faces -z until turned; this turns it to face the track.

-- A flat panel on the front face, at height `y` and along z at `z`, a little proud of the wall at `x`.
local function panel(x, y, z, width, height, color, top, lift)
  return shapes.quad {
    size = { width, height }, turn = FACING, at = { x - (lift or 0.05), y, z }, color = color, top = top,
  }
end

-- A window with a white frame and a sill.
local function window(x, y, z, width, height, glass)
  return {
    panel(x, y, z, width + 1.2, height + 1.2, palette.white, nil, 0.04),
    panel(x, y, z, width, height, glass or palette.ocean, palette.smurf, 0.08),
    panel(x, y - height / 2 - 0.9, z, width + 1.8, 0.7, palette.cloud, nil, 0.3),
  }
end

-- A gable over the front: a triangle of wall from `bottom` up to the ridge at `bottom + rise`, and the roof's two
-- slopes running back from it. The ridge runs away from the track.
local function gable_roof(b, bottom, rise)
  local half = b.width / 2
  local middle = b.z + half
  local overhang = 1.2
  local slope = math.sqrt(half * half + rise * rise)
  local angle = math.deg(math.atan(rise, half))
  return {
    shapes.extrusion {
      outline = { { -half, 0 }, { half, 0 }, { 0, rise } }, depth = b.depth, turn = FACING,
      at = { b.x + b.depth / 2, bottom, middle }, color = b.wall, top = palette.lighter(b.wall, 0.2),
    },
    -- A mirror reflects about its parent's origin, so the slopes are mirrored about the house's middle first.
    shapes.group {
      at = { 0, 0, middle },
      shapes.group {
        mirror = "z",
        -- Only its upper face is ever seen, from the track or from a flight over it.
        shapes.quad {
          size = { b.depth + 2 * overhang, slope + overhang }, turn = { 90 - angle, 0, 0 },
          at = { b.x + b.depth / 2, bottom + rise / 2 + 0.8, -half / 2 - 0.3 }, color = b.roof,
          top = palette.lighter(b.roof, 0.25),
        },
      },
    },
    -- White bargeboards trace the gable on the front.
    shapes.tube {
      path = { { b.x - 0.6, bottom - 0.2, b.z - 0.4 }, { b.x - 0.6, bottom + rise + 0.4, middle },
        { b.x - 0.6, bottom - 0.2, b.z + b.width + 0.4 } },
      radius = 0.5, sides = 3, color = palette.white,
    },
  }
end

-- The windows of a front, floor by floor, `columns` across, from the first floor up to `floors`.
local function front_windows(b, from_floor, columns, glass)
  local parts = {}
  local step = b.width / columns
  for floor = from_floor, b.floors do
    local y = houses.KERB + (floor - 0.5) * houses.FLOOR + 0.6
    for column = 1, columns do
      parts[#parts + 1] = window(b.x, y, b.z + (column - 0.5) * step, math.min(4, step - 2.4), 5, glass)
    end
  end
  return parts
end

-- The walls of a house's body that anyone sees: its front and its end towards the run's camera. The roof covers its
-- top, and its back and far end face away from every camera on the track or over it.
local function body(b, height)
  local middle, top = houses.KERB + height / 2, palette.lighter(b.wall, 0.15)
  return {
    shapes.quad {
      size = { b.width, height }, turn = FACING, at = { b.x, middle, b.z + b.width / 2 }, color = b.wall, top = top,
      cut = b.width > 30 and { 0, 0, 15 } or nil,
    },
    shapes.quad { size = { b.depth, height }, at = { b.x + b.depth / 2, middle, b.z }, color = b.wall, top = top },
  }
end

-- A tall harbour house: { x, z, width, depth, floors, wall, roof, door, trim, shutters }.
function houses.house(b)
  local height = b.floors * houses.FLOOR
  local top = houses.KERB + height
  local rise = b.width * 0.8
  local parts = {
    body(b, height),
    gable_roof(b, top, rise),
    -- A string course under each floor but the ground's.
    panel(b.x, houses.KERB + houses.FLOOR, b.z + b.width / 2, b.width, 0.8, b.trim or palette.white, nil, 0.1),
    -- The front door with a step and a fanlight.
    panel(b.x, houses.KERB + 3.6, b.z + b.width * 0.3, 4, 7.2, b.door, palette.lighter(b.door, 0.2), 0.08),
    panel(b.x, houses.KERB + 7.8, b.z + b.width * 0.3, 4, 1.2, palette.sun, nil, 0.08),
    panel(b.x, houses.KERB + 0.3, b.z + b.width * 0.3, 6, 0.6, palette.smoke, nil, 0.3),
    window(b.x, houses.KERB + 4.8, b.z + b.width * 0.72, math.min(5, b.width * 0.3), 4.4),
    front_windows(b, 2, b.width > 18 and 2 or 1),
    -- A small window in the gable, and a chimney on the ridge at the back.
    panel(b.x, top + rise * 0.38, b.z + b.width / 2, 3.4, 3.4, palette.white, nil, 0.04),
    panel(b.x, top + rise * 0.38, b.z + b.width / 2, 2.4, 2.4, palette.ocean, palette.smurf, 0.08),
    shapes.box { size = { 3, 7, 3 }, at = { b.x + b.depth - 4, top + rise - 1, b.z + b.width / 2 },
      color = palette.brick, top = palette.peach },
  }
  if b.shutters then
    for floor = 2, b.floors do
      parts[#parts + 1] = panel(b.x, houses.KERB + (floor - 0.5) * houses.FLOOR + 0.6, b.z + b.width / 2, 1.6, 5.6,
        b.shutters, nil, 0.1)
    end
  end
  return shapes.group(parts)
end

-- A brick warehouse, taller and wider, with loading doors on every floor up the middle, a hoist beam out of the gable
-- and a painted sign band: { x, z, width, depth, floors, wall, roof, sign }.
function houses.warehouse(b)
  local height = b.floors * houses.FLOOR
  local top = houses.KERB + height
  local middle = b.z + b.width / 2
  local parts = {
    body(b, height),
    gable_roof(b, top, b.width * 0.45),
    front_windows(b, 2, 3, palette.midnight),
    -- The loading doors, one over the other, in dark green timber.
    shapes.group {
      at = { 0, 0, middle },
      shapes.row {
        panel(b.x, 0, 0, 5, 6.4, palette.avocado, palette.christi, 0.12),
        count = b.floors - 1, step = { 0, houses.FLOOR, 0 }, at = { 0, houses.KERB + 1.5 * houses.FLOOR + 0.6, 0 },
      },
    },
    panel(b.x, houses.KERB + 4.5, middle, 10, 8.5, palette.avocado, palette.christi, 0.08),
    panel(b.x, houses.KERB + houses.FLOOR + 1.4, middle, b.width - 4, 2.4, b.sign or palette.cream, nil, 0.12),
    -- The hoist: a beam out of the gable's top with its rope and hook.
    shapes.box { size = { 7, 1.4, 1.4 }, at = { b.x - 2.5, top + 2.5, middle }, color = palette.bark },
    shapes.box { size = { 0.3, 9, 0.3 }, at = { b.x - 5.5, top - 2.5, middle }, color = palette.stroking },
    shapes.box { size = { 1.4, 1.4, 1.4 }, at = { b.x - 5.5, top - 7.4, middle }, color = palette.iron },
    -- Pale brick quoins at the corners.
    shapes.group {
      at = { 0, 0, middle },
      shapes.group {
        mirror = "z",
        panel(b.x, houses.KERB + height / 2, b.width / 2 - 1, 2, height, palette.sand, nil, 0.1),
      },
    },
  }
  return shapes.group(parts)
end

-- A low shed of black, tarred timber, its ridge along the track and its door wide open: { x, z, width, depth }.
function houses.net_shed(b)
  local height = 10
  local top = houses.KERB + height
  local half = b.depth / 2
  local tar = palette.mix(palette.stroking, palette.oxford, 0.3)
  return shapes.group {
    shapes.box { size = { b.depth, height, b.width }, at = { b.x + half, houses.KERB + height / 2, b.z + b.width / 2 },
      color = tar, top = palette.lighter(tar, 0.15) },
    shapes.extrusion {
      outline = { { -half - 1, 0 }, { half + 1, 0 }, { 0, half * 0.9 } }, depth = b.width + 2,
      at = { b.x + half, top, b.z + b.width / 2 }, color = palette.crimson, top = palette.coral,
    },
    panel(b.x, houses.KERB + 3.8, b.z + b.width / 2, 6, 7.6, palette.midnight, nil, 0.06),
    panel(b.x, houses.KERB + 6.5, b.z + b.width * 0.2, 2.6, 2.6, palette.sun, nil, 0.06),
    -- Nets hung out to dry on a rail along the front.
    shapes.box { size = { 0.5, 0.5, b.width - 2 }, at = { b.x - 1.6, houses.KERB + 8.5, b.z + b.width / 2 },
      color = palette.timber },
    panel(b.x - 1.7, houses.KERB + 6, b.z + b.width * 0.7, b.width * 0.4, 4.6, palette.scooter, palette.turquoise),
  }
end

-- A beach hut: a box of bright stripes with a pitched roof and a white door: { x, z, width, color }.
function houses.beach_hut(b)
  local width, depth, height = b.width or 8, 9, 9
  local top = houses.KERB + height
  local middle = b.z + width / 2
  local stripes = {}
  for index = 0, 3 do
    stripes[#stripes + 1] = panel(b.x, houses.KERB + 1 + index * 2.2, middle, width - 0.2, 1.1, palette.white, nil, 0.06)
  end
  return shapes.group {
    shapes.box { size = { depth, height, width }, at = { b.x + depth / 2, houses.KERB + height / 2, middle },
      color = b.color, top = palette.lighter(b.color, 0.2) },
    shapes.extrusion {
      outline = { { -width / 2 - 0.8, 0 }, { width / 2 + 0.8, 0 }, { 0, width * 0.45 } }, depth = depth + 1.5,
      turn = FACING, at = { b.x + depth / 2 - 0.5, top, middle }, color = palette.white, top = palette.cloud,
    },
    stripes,
    panel(b.x, houses.KERB + 4, middle, 3.6, 7, palette.white, nil, 0.1),
    shapes.box { size = { 3, 0.6, width + 1 }, at = { b.x - 1.5, houses.KERB + 0.3, middle }, color = palette.timber },
  }
end

-- A flat backdrop of gables, far from the track, where nobody sees more than its front: { x, z, width, height, wall }.
function houses.backdrop(b)
  local parts = {}
  local z, index = b.z, 0
  while z < b.z + b.width - 8 do
    local width = math.min(b.z + b.width - z, 12 + (index * 7) % 9)
    local height = b.height - (index * 11) % 17
    parts[#parts + 1] = shapes.extrusion {
      outline = { { 0, 0 }, { width, 0 }, { width, height }, { width / 2, height + width * 0.7 }, { 0, height } },
      depth = 1, turn = { 0, -90, 0 }, at = { b.x, houses.KERB, z }, color = b.wall,
      top = palette.lighter(b.wall, 0.25),
    }
    z = z + width
    index = index + 1
  end
  return parts
end

return houses
