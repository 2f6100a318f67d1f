-- Meshes, built of a few forms and lit when they are baked.
--
--     local wheel = shapes.cylinder { radius = 3, height = 1, bevel = 0.3, turn = { 0, 0, 90 }, color = GREY }
--     return shapes.mesh {
--       shapes.box { size = { 16, 20, 60 }, bevel = 2, at = { 0, 14, 0 }, color = RED },
--       shapes.group { mirror = "x", shapes.row { wheel, count = 2, step = { 0, 0, 40 }, at = { 7, 3, -20 } } },
--       ground = 0,
--     }
--
-- Every shape is centred on its origin and takes these options, applied in this order:
--   color, top   its colour, fading to `top` at its highest point. A group's colour tints its parts.
--   glows        keeps that colour whatever the light: lamps and lit windows
--   uv           the part of the texture that it shows: { x, y, width, height }
--   slot         which of the renderer's materials draws it, from 1
--   scale, turn, at
--   mirror       "x", "y" or "z": adds its reflection across its parent's origin
--   cut          { x, y, z }: extra edges that far apart. Shade is stored at vertices, so a large face that things stand
--                on needs some.
--
-- The measures of box, quad, lathe, extrusion and tube are those in tools/bake/meshes/Forms.h.

local shapes = {}

-- The bend of the track moves vertices only, so whatever is longer than this along z is cut.
local BEND_SPAN = 30

local function set(words)
  local members = {}
  for word in words:gmatch("%S+") do
    members[word] = true
  end
  return members
end

local FINISH = set "color top glows uv slot scale turn at mirror cut"
local LIGHT = set "sun occlusion reach ground"

-- Sorts a table's entries into its finish, its other named entries and its list.
local function split(options)
  local finish, measures, parts = {}, {}, {}
  for key, value in pairs(options) do
    local home = type(key) == "number" and parts or FINISH[key] and finish or measures
    home[key] = value
  end
  if type(finish.scale) == "number" then
    finish.scale = { finish.scale, finish.scale, finish.scale }
  end
  for _, key in ipairs { "color", "top" } do
    if type(finish[key]) == "string" then
      finish[key] = palette.hex(finish[key]:sub(2))
    end
  end
  return finish, measures, parts
end

local function with_defaults(measures, defaults)
  for key in pairs(measures) do
    assert(defaults[key] ~= nil, "This shape has no option '" .. key .. "'.")
  end
  return setmetatable(measures, { __index = defaults })
end

-- Lists of shapes may stand among shapes, and so may `false`.
local function flatten(parts, into)
  for _, part in ipairs(parts) do
    if part and part.finish then
      into[#into + 1] = part
    elseif part then
      assert(#part > 0 or not next(part), "This is not a shape.")
      flatten(part, into)
    end
  end
  return into
end

for _, form in ipairs { "box", "quad", "lathe", "extrusion", "tube" } do
  shapes[form] = function(options)
    local finish, measures, parts = split(options)
    assert(#parts == 0, "Only a group has parts.")
    return { [form] = measures, finish = finish }
  end
end

function shapes.group(options)
  local finish, measures, parts = split(options)
  with_defaults(measures, {})
  return { group = flatten(parts, {}), finish = finish }
end

local function repeated(defaults, placement)
  return function(options)
    local finish, measures, parts = split(options)
    measures, parts = with_defaults(measures, defaults), flatten(parts, {})
    local copies = {}
    for index = 0, measures.count - 1 do
      copies[index + 1] = { group = parts, finish = placement(measures, index) }
    end
    return { group = copies, finish = finish }
  end
end

-- `count` copies of its parts, each one `step` on from the last.
shapes.row = repeated({ count = 2, step = { 0, 0, 1 } }, function(row, index)
  return { at = { row.step[1] * index, row.step[2] * index, row.step[3] * index } }
end)

-- `count` copies of its parts, evenly around the y axis.
shapes.around = repeated({ count = 2 }, function(ring, index)
  return { turn = { 0, 360 * index / ring.count, 0 } }
end)

-- Points along part of a circle, both ends included, added to `points` if given. Degrees run anticlockwise from +x.
function shapes.arc(x, y, radius, from, to, steps, points)
  local function tidy(number)
    return math.floor(number * 1e4 + 0.5) / 1e4
  end
  points = points or {}
  for step = 0, steps do
    local angle = math.rad(from + (to - from) * step / steps)
    points[#points + 1] = { tidy(x + radius * math.cos(angle)), tidy(y + radius * math.sin(angle)) }
  end
  return points
end

-- Outlines for extrusions.

function shapes.rounded_rectangle(width, height, radius, steps)
  local points = {}
  for corner, side in ipairs { { 1, 1 }, { -1, 1 }, { -1, -1 }, { 1, -1 } } do
    local x, y = side[1] * (width / 2 - radius), side[2] * (height / 2 - radius)
    shapes.arc(x, y, radius, (corner - 1) * 90, corner * 90, steps or 2, points)
  end
  return points
end

function shapes.star(tips, radius, inner_radius)
  local points = {}
  for index = 0, tips * 2 - 1 do
    local angle, reach = math.pi * index / tips, index % 2 == 0 and radius or inner_radius
    points[index + 1] = { reach * math.sin(angle), reach * math.cos(angle) }
  end
  return points
end

-- Lathes with a profile of their own, upright along y. Scale a sphere to get an egg.

local function turned(defaults, profile)
  return function(options)
    local finish, measures = split(options)
    measures = with_defaults(measures, defaults)
    return { lathe = { profile = profile(measures), sides = measures.sides, crease = measures.crease }, finish = finish }
  end
end

local function quarter_steps(shape)
  return math.max(shape.sides // 4, 2)
end

shapes.sphere = turned({ radius = 1, sides = 12 }, function(sphere)
  return shapes.arc(0, 0, sphere.radius, -90, 90, 2 * quarter_steps(sphere))
end)

-- Its height includes both caps.
shapes.capsule = turned({ radius = 1, height = 4, sides = 12 }, function(capsule)
  local half = math.max(capsule.height / 2 - capsule.radius, 0)
  local bottom = shapes.arc(0, -half, capsule.radius, -90, 0, quarter_steps(capsule))
  return shapes.arc(0, half, capsule.radius, 0, 90, quarter_steps(capsule), bottom)
end)

shapes.cylinder = turned({ radius = 1, top_radius = false, height = 1, bevel = 0, sides = 12 }, function(cylinder)
  local low, high = cylinder.radius, cylinder.top_radius or cylinder.radius
  local half, bevel = cylinder.height / 2, cylinder.bevel
  return {
    { 0, -half }, { low - bevel, -half }, { low, bevel - half },
    { high, half - bevel }, { high - bevel, half }, { 0, half },
  }
end)

shapes.cone = turned({ radius = 1, height = 1, sides = 12 }, function(cone)
  return { { 0, -cone.height / 2 }, { cone.radius, -cone.height / 2 }, { 0, cone.height / 2 } }
end)

-- Lying flat. `radius` is to the middle of the ring, and `steps` go around its thickness.
shapes.torus = turned({ radius = 1, thickness = 0.5, sides = 12, steps = 6, crease = 180 }, function(torus)
  return shapes.arc(torus.radius, 0, torus.thickness / 2, 0, 360, torus.steps)
end)

-- A group as a mesh. Besides `name`, it takes the members of Lighting in tools/bake/meshes/Lighting.h: say `sun = 0` for
-- the lit and shiny materials, and `ground = 0` for something that stands on the ground.
function shapes.mesh(options)
  local group, light = { cut = { 0, 0, BEND_SPAN } }, {}
  for key, value in pairs(options) do
    (LIGHT[key] and light or group)[key] = value
  end
  group.name = nil
  return native.mesh { name = options.name, shape = shapes.group(group), light = light }
end

return shapes
