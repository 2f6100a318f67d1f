-- Large scenery far out to the right of the track, over the sea: headlands, sailing boats, dock cranes, the lighthouse
-- and a tall ship. Each is built at its true size, standing on y = 0 with its middle at x = z = 0.

local distant = {}

distant.MATERIAL = "Themes/Saltmere/Materials/Distant"

function distant.model(name, parts)
  return object(name) {
    layer = "Background",
    DistantObject {},
    MeshRenderer { materials = { distant.MATERIAL }, mesh = shapes.mesh { name = name, occlusion = 0, parts } },
  }
end

local SEA = palette.mix(palette.turquoise, palette.push, 0.45)

-- A flat of sea for a model to stand in, so its foot never hangs over the land.
local function sea(width, depth)
  return shapes.quad { size = { width, depth }, turn = { 90, 0, 0 }, at = { 0, 0.5, 0 }, color = SEA }
end

-- A green headland with pale cliffs and a white cottage on top.
function distant.headland()
  return {
    sea(520, 320),
    shapes.sphere { radius = 1, sides = 10, scale = { 230, 120, 150 }, at = { 0, -30, 0 }, color = palette.desert,
      top = palette.spring },
    shapes.sphere { radius = 1, sides = 8, scale = { 140, 70, 110 }, at = { 170, -20, -40 }, color = palette.sand,
      top = palette.grape },
    shapes.box { size = { 22, 14, 14 }, at = { -20, 92, -30 }, color = palette.white },
    shapes.extrusion { outline = { { -8, 0 }, { 8, 0 }, { 0, 8 } }, depth = 24, turn = { 0, 90, 0 },
      at = { -20, 99, -30 }, color = palette.crimson },
  }
end

-- A sailing boat: a white hull, a mast and two sails.
local function yacht(x, z, scale, sail)
  return shapes.group {
    at = { x, 0, z }, scale = { scale, scale, scale },
    shapes.extrusion { outline = { { -20, 7 }, { 22, 7 }, { 16, 0 }, { -16, 0 } }, depth = 10, turn = { 0, 90, 0 },
      color = palette.white, top = palette.cloud },
    shapes.box { size = { 1.4, 60, 1.4 }, at = { 0, 37, 0 }, color = palette.timber },
    shapes.extrusion { outline = { { 1, 10 }, { 1, 64 }, { 24, 10 } }, depth = 0.6, turn = { 0, 90, 0 },
      color = sail, top = palette.lighter(sail, 0.4) },
    shapes.extrusion { outline = { { -1, 12 }, { -1, 56 }, { -18, 12 } }, depth = 0.6, turn = { 0, 90, 0 },
      color = palette.cream, top = palette.white },
  }
end

function distant.yachts()
  return {
    sea(300, 200),
    yacht(-50, 0, 1.4, palette.coral),
    yacht(60, -40, 1.1, palette.push),
    yacht(10, 60, 0.9, palette.sun),
  }
end

-- Two dock cranes on the far quay, their jibs out over the water.
function distant.cranes()
  local function crane(x, z, turn, color)
    return shapes.group {
      at = { x, 0, z }, turn = { 0, turn, 0 },
      shapes.group {
        mirror = "x",
        shapes.box { size = { 3, 80, 3 }, at = { 10, 40, 0 }, color = color },
      },
      shapes.box { size = { 26, 16, 18 }, bevel = 1, at = { 0, 88, 0 }, color = color,
        top = palette.lighter(color, 0.3) },
      shapes.box { size = { 4, 4, 120 }, at = { 0, 98, -50 }, color = color },
      shapes.box { size = { 0.8, 40, 0.8 }, at = { 0, 76, -100 }, color = palette.stroking },
      shapes.box { size = { 10, 8, 8 }, at = { 0, 54, -100 }, color = palette.push },
    }
  end
  return {
    shapes.box { size = { 220, 12, 80 }, at = { 0, 6, 0 }, color = palette.smoke, top = palette.chrome },
    crane(-50, 0, 20, palette.orange),
    crane(60, 10, -30, palette.sun),
  }
end

-- The lighthouse on its rock: red and white bands, a gallery and a glowing lantern.
function distant.lighthouse()
  local bands = {}
  for index = 0, 6 do
    bands[#bands + 1] = shapes.cylinder {
      radius = 20 - index * 1.5, top_radius = 18.5 - index * 1.5, height = 30, sides = 12,
      at = { 0, 45 + index * 30, 0 }, color = index % 2 == 0 and palette.ruby or palette.white,
    }
  end
  return {
    sea(300, 260),
    shapes.sphere { radius = 1, sides = 8, scale = { 90, 40, 70 }, at = { 0, 0, 0 }, color = palette.iron,
      top = palette.slate },
    bands,
    shapes.cylinder { radius = 14, height = 3, sides = 12, at = { 0, 246, 0 }, color = palette.stroking },
    shapes.cylinder { radius = 10, height = 18, sides = 12, at = { 0, 257, 0 }, color = palette.glow, glows = true },
    shapes.cone { radius = 11, height = 12, sides = 12, at = { 0, 272, 0 }, color = palette.crimson },
  }
end

-- A tall ship under full sail.
function distant.tall_ship()
  local masts = {}
  for index, x in ipairs { -40, 0, 40 } do
    local height = index == 2 and 150 or 125
    masts[#masts + 1] = shapes.box { size = { 2.4, height, 2.4 }, at = { x, height / 2 + 14, 0 },
      color = palette.bark }
    for tier = 0, 2 do
      local width = 40 - tier * 8
      masts[#masts + 1] = shapes.box {
        size = { width, 26, 1 }, bevel = 0.4, at = { x, 38 + tier * 34, 0 }, color = palette.cream,
        top = palette.white,
      }
    end
    masts[#masts + 1] = shapes.extrusion { outline = { { 0, 0 }, { 14, 3 }, { 0, 6 } }, depth = 0.4,
      at = { x, height + 12, 0 }, color = palette.ruby }
  end
  return {
    sea(360, 220),
    shapes.extrusion { outline = { { -80, 28 }, { 90, 28 }, { 70, 0 }, { -66, 0 } }, depth = 36, color = palette.bark,
      top = palette.timber },
    shapes.box { size = { 160, 4, 37 }, at = { 0, 22, 0 }, color = palette.sun },
    masts,
  }
end

return distant
