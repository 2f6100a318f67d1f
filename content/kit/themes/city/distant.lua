-- Large scenery far to the side of the track: hills, a television tower, a big wheel, a clock tower, a stadium, a
-- cluster of towers and wind turbines. Each is drawn nearer and smaller than it stands, so it is built at its true size, which is large.
--
--     distant.model("Hills", distant.hills())
--
-- A model stands on y = 0 with its middle at x = z = 0. The world's bend pulls the far right of the track into the
-- middle of the view, so that is the side where these stand.

local distant = {}

distant.MATERIAL = "Themes/Zemlin/City/Materials/Distant"

function distant.model(name, parts)
  return object(name) {
    layer = "Background", -- Drawn beyond the depth at which the camera stops drawing the track.
    DistantObject {},
    -- Far off, the bend across one model is slight, so it is cut along z far more coarsely than the track.
    MeshRenderer {
      materials = { distant.MATERIAL }, mesh = shapes.mesh { name = name, occlusion = 0, cut = { 0, 0, 120 }, parts },
    },
  }
end

local function tree(x, z, height)
  return shapes.group {
    at = { x, 0, z },
    shapes.box { size = { 4, height * 0.5, 4 }, at = { 0, height * 0.25, 0 }, color = palette.timber },
    shapes.sphere {
      radius = height * 0.4, sides = 6, at = { 0, height * 0.65, 0 }, color = palette.grass, top = palette.lime,
    },
  }
end

-- Two rolling green hills with a copse.
function distant.hills()
  return {
    shapes.sphere {
      radius = 1, sides = 10, scale = { 260, 110, 200 }, at = { 0, -20, 0 }, color = palette.christi,
      top = palette.grape,
    },
    shapes.sphere {
      radius = 1, sides = 8, scale = { 170, 80, 150 }, at = { 190, -15, -60 }, color = palette.grass,
      top = palette.lime,
    },
    tree(-60, -120, 40), tree(-20, -140, 46), tree(30, -125, 38),
  }
end

-- A television tower: a tapering shaft, a pod with a ring of windows, and a striped mast.
function distant.tv_tower()
  local mast = {}
  for index = 0, 3 do
    mast[#mast + 1] = shapes.cylinder {
      radius = 3 - index * 0.5, height = 14, sides = 6, at = { 0, 335 + index * 14, 0 },
      color = index % 2 == 0 and palette.ruby or palette.white,
    }
  end
  return {
    shapes.cylinder { radius = 26, top_radius = 20, height = 12, sides = 10, at = { 0, 6, 0 }, color = palette.smoke },
    shapes.cylinder { radius = 12, top_radius = 7, height = 280, sides = 8, at = { 0, 150, 0 }, color = palette.chrome,
      top = palette.white },
    shapes.sphere { radius = 24, sides = 10, scale = { 1, 0.7, 1 }, at = { 0, 300, 0 }, color = palette.pigeon,
      top = palette.white },
    shapes.cylinder { radius = 25, height = 6, sides = 10, at = { 0, 300, 0 }, color = palette.push,
      top = palette.smurf, glows = true },
    shapes.cylinder { radius = 5, height = 22, sides = 6, at = { 0, 324, 0 }, color = palette.chrome },
    mast,
    shapes.sphere { radius = 2.5, sides = 6, at = { 0, 392, 0 }, color = palette.ruby, glows = true },
  }
end

-- A big wheel on an A-frame, its cabins round the rim.
function distant.big_wheel()
  local radius = 95
  local cabins, spokes = {}, {}
  for index = 0, 11 do
    local angle = math.rad(index * 30)
    local x, y = radius * math.cos(angle), radius * math.sin(angle)
    cabins[#cabins + 1] = shapes.box {
      size = { 12, 12, 10 }, at = { x, 120 + y - 8, 0 },
      color = ({ palette.coral, palette.sun, palette.push, palette.spring })[index % 4 + 1],
    }
    spokes[#spokes + 1] = shapes.tube { path = { { 0, 120, 0 }, { x, 120 + y, 0 } }, radius = 1, sides = 3,
      color = palette.white }
  end
  return {
    shapes.torus { radius = radius, thickness = 5, sides = 24, steps = 4, turn = { 90, 0, 0 }, at = { 0, 120, 0 },
      color = palette.white },
    spokes, cabins,
    shapes.group {
      mirror = "x",
      shapes.tube { path = { { 55, 0, 0 }, { 0, 120, 0 } }, radius = 3, sides = 4, color = palette.chrome },
    },
    shapes.cylinder { radius = 8, height = 8, sides = 8, turn = { 90, 0, 0 }, at = { 0, 120, 0 },
      color = palette.iron },
    shapes.box { size = { 130, 10, 40 }, bevel = 3, at = { 0, 5, 0 }, color = palette.sand },
  }
end

-- The town hall's clock tower: brick, with a clock on each face, an open belfry and a green copper spire.
function distant.clock_tower()
  local width, height = 40, 200
  local faces = {}
  for index = 0, 3 do
    local angle = index * 90
    local dx, dz = math.sin(math.rad(angle)), -math.cos(math.rad(angle))
    faces[#faces + 1] = shapes.group {
      at = { dx * (width / 2 + 0.5), height - 30, dz * (width / 2 + 0.5) }, turn = { 0, -angle, 0 },
      shapes.cylinder { radius = 14, height = 1.5, sides = 12, turn = { 90, 0, 0 }, color = palette.cream },
      shapes.box { size = { 2, 10, 0.6 }, at = { 0, 4, -1 }, color = palette.stroking },
      shapes.box { size = { 8, 2, 0.6 }, at = { 3, 0, -1 }, color = palette.stroking },
    }
  end
  return {
    shapes.box { size = { 70, 40, 50 }, bevel = 2, at = { 0, 20, 0 }, color = palette.sand, top = palette.cream },
    shapes.box { size = { width, height, width }, bevel = 2, at = { 0, height / 2, 0 }, color = palette.brick,
      top = palette.peach },
    shapes.box { size = { width + 6, 6, width + 6 }, bevel = 1, at = { 0, height - 52, 0 }, color = palette.cream },
    shapes.box { size = { width + 6, 6, width + 6 }, bevel = 1, at = { 0, height + 3, 0 }, color = palette.cream },
    faces,
    -- The belfry: four corner posts under a cap.
    shapes.group {
      mirror = "x",
      shapes.group {
        mirror = "z",
        shapes.box { size = { 6, 26, 6 }, at = { width / 2 - 3, height + 19, width / 2 - 3 }, color = palette.cream },
      },
    },
    shapes.box { size = { width + 4, 5, width + 4 }, at = { 0, height + 34, 0 }, color = palette.cream },
    shapes.cone { radius = 30, height = 70, sides = 4, turn = { 0, 45, 0 }, at = { 0, height + 71, 0 },
      color = palette.teal, top = palette.turquoise },
    shapes.sphere { radius = 3, sides = 6, at = { 0, height + 108, 0 }, color = palette.yolk, glows = true },
  }
end

-- The city's stadium: an oval bowl, its roof ring in the home side's colours, and four floodlight masts.
function distant.stadium()
  local masts = {}
  for index, corner in ipairs { { 150, 90 }, { -150, 90 }, { 150, -90 }, { -150, -90 } } do
    local x, z = table.unpack(corner)
    masts[index] = shapes.group {
      at = { x, 0, z },
      shapes.cylinder { radius = 3, top_radius = 2, height = 130, sides = 5, at = { 0, 65, 0 }, color = palette.chrome },
      shapes.box { size = { 22, 12, 4 }, bevel = 1, at = { 0, 134, 0 }, turn = { 0, math.deg(math.atan(z, -x)), 0 },
        color = palette.glow, glows = true },
    }
  end
  return {
    shapes.cylinder { radius = 150, top_radius = 165, height = 56, sides = 16, scale = { 1, 1, 0.6 },
      at = { 0, 28, 0 }, color = palette.chrome, top = palette.white },
    shapes.torus { radius = 160, thickness = 9, sides = 20, steps = 4, scale = { 1, 1, 0.6 }, at = { 0, 60, 0 },
      color = palette.ruby, top = palette.coral },
    -- A band round the stands, just proud of the wall, and the pitch inside, seen from a flight.
    shapes.cylinder { radius = 162.6, top_radius = 163.8, height = 4, sides = 16, scale = { 1, 1, 0.6 },
      at = { 0, 46, 0 }, color = palette.sun },
    shapes.cylinder { radius = 125, height = 1, sides = 16, scale = { 1, 1, 0.6 }, at = { 0, 56.2, 0 },
      color = palette.grass, top = palette.spring },
    masts,
  }
end

-- Three glass towers of different heights.
function distant.towers()
  local function tower(x, z, width, height, color)
    local bands = {}
    for floor = 1, math.floor(height / 24) do
      bands[#bands + 1] = shapes.quad {
        size = { width - 6, 9 }, at = { x, floor * 24 - 6, z - width / 2 - 0.3 }, color = palette.smurf,
        top = palette.cloud,
      }
    end
    return shapes.group {
      shapes.box { size = { width, height, width }, bevel = 3, at = { x, height / 2, z }, color = color,
        top = palette.lighter(color, 0.3) },
      shapes.box { size = { width * 0.6, 16, width * 0.6 }, at = { x, height + 8, z }, color = palette.white },
      bands,
    }
  end
  return {
    tower(-60, 20, 56, 240, palette.pigeon),
    tower(10, -10, 64, 330, palette.lighter(palette.tuna, 0.2)),
    tower(80, 30, 50, 200, palette.sand),
  }
end

-- Two wind turbines on a green rise, their blades still.
function distant.turbines()
  local function turbine(x, z, height, turn)
    local blades = {}
    for index = 0, 2 do
      blades[#blades + 1] = shapes.box {
        size = { 4, 70, 1.5 }, bevel = 1.5, at = { 0, 35, 0 }, color = palette.white,
        turn = { 0, 0, turn + index * 120 },
      }
    end
    return shapes.group {
      at = { x, 0, z },
      shapes.cylinder { radius = 4, top_radius = 2.4, height = height, sides = 6, at = { 0, height / 2, 0 },
        color = palette.white, top = palette.chrome },
      shapes.box { size = { 6, 6, 14 }, bevel = 2, at = { 0, height + 2, 2 }, color = palette.white },
      shapes.group { at = { 0, height + 2, -6 }, blades },
    }
  end
  return {
    shapes.sphere { radius = 1, sides = 10, scale = { 240, 60, 180 }, at = { 0, -18, 0 }, color = palette.spring,
      top = palette.grape },
    turbine(-50, -30, 150, 10), turbine(70, 10, 130, 70),
  }
end

return distant
