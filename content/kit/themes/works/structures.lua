-- What spans or lines the track: tunnels, viaducts, stations, gateways and the bridge, as pieces of scenery that a chunk
-- lays from z = 0 along its blocks.
--
--     return structures.piece { length = 180, roof = 64, parts = { ... } }
--
-- A piece stands around the whole track, whose lanes lie at x = -20, 0 and 20 and whose edges are at x = +-30; nothing
-- of a piece may reach into that width below the height of a jump off a train's roof, except the runner's ground. A
-- piece is drawn as one mesh. Scenery has no solids: the lanes keep the runner in, and the obstacles are the track's.

local lanes = require "themes.works.lanes"

local structures = {}

local STRUCTURE

structures.EDGE = lanes.TRACK_WIDTH / 2
structures.GROUND = lanes.GROUND
-- Over the track, nothing comes lower than this: a runner jumping off a train's roof reaches about 50, and the camera
-- rides 33 above the roof at about 63.
structures.CLEARANCE = 70
-- Nor does anything over the track come higher than this: a flight carries the runner with her feet at 95.6, and no
-- clearing hides what she passes once the climb is over.
structures.CEILING = 93
-- What a piece has above this is left out while a flight climbs through it, across the piece's whole width (the
-- Structure shader); below it are the rails, floors and the feet of walls that stay.
structures.CLEARED_ABOVE = 20
STRUCTURE = material.structure { values = { _ClearedAbove = structures.CLEARED_ABOVE } }
-- What stands on the ground to carry what spans the track, a column, a pier or a tower, goes from the ground up with
-- what it carries, so that no stump of it is left standing alone. The shader reads the mark in the texture
-- coordinates, which a piece uses only from 0 to 1.
local SUPPORT = { 2, 0, 0, 0 }

-- Marks those parts as a support, cleared whole.
function structures.support(parts)
  return shapes.group { uv = SUPPORT, parts }
end
-- How far out a piece lays its own ground, where no fillers stand beside it.
structures.SIDE = 130

-- Points of part of an ellipse, both ends included; degrees anticlockwise from +x.
function structures.ellipse(x, y, rx, ry, from, to, steps, points)
  points = points or {}
  for step = 0, steps do
    local angle = math.rad(from + (to - from) * step / steps)
    points[#points + 1] = {
      math.floor((x + rx * math.cos(angle)) * 1e4 + 0.5) / 1e4,
      math.floor((y + ry * math.sin(angle)) * 1e4 + 0.5) / 1e4,
    }
  end
  return points
end

-- A vault in cross-section, from the ground: walls up to `spring`, then half an ellipse up to `crown`; `thickness`
-- outwards from the inner face at `half_width`. The outline is a horseshoe, open at the bottom.
function structures.vault(half_width, spring, crown, thickness, outer_steps)
  local outer, inner = half_width + thickness, half_width
  local points = { { outer, structures.GROUND } }
  structures.ellipse(0, spring, outer, crown + thickness - spring, 0, 180, outer_steps or 12, points)
  points[#points + 1] = { -outer, structures.GROUND }
  points[#points + 1] = { -inner, structures.GROUND }
  structures.ellipse(0, spring, inner, crown - spring, 180, 0, 12, points)
  points[#points + 1] = { inner, structures.GROUND }
  return points
end

-- The inside of a vault alone, as `structures.vault` draws it, from the foot of the left wall over the crown to the
-- foot of the right one; the walls stand on a walkway or floor whose top is at `floor`, and the shade at their feet
-- fades out `foot` above it.
function structures.vault_face(half_width, spring, crown, floor, foot)
  local points = { { -half_width, structures.GROUND }, { -half_width, floor }, { -half_width, floor + foot } }
  structures.ellipse(0, spring, half_width, crown - spring, 180, 0, 12, points)
  for _, y in ipairs { floor + foot, floor, structures.GROUND } do
    points[#points + 1] = { half_width, y }
  end
  return points
end

-- A surface swept `length` along z from z = 0 through the points of a cross-section, each leg a quad facing to the right
-- of the way that the points run, and shaded from `color` at the ground to `top` at `height`; points at or under `foot`
-- are darker still, as the foot of a wall is. A vault drawn so, with no back, shows its inside to the runner and lets a
-- camera above it look in.
function structures.sheet(points, length, color, top, height, foot)
  local parts = {}
  local function shade(y)
    local shade = palette.mix(color, top, math.max(0, math.min(1, (y - structures.GROUND) / (height - structures.GROUND))))
    return foot and y <= foot and palette.darker(shade, structures.FOOT_SHADE) or shade
  end
  for index = 1, #points - 1 do
    local from, to = points[index], points[index + 1]
    local dx, dy = to[1] - from[1], to[2] - from[2]
    -- The quad's own height runs back along the leg, so its `top` is the shade where the leg starts.
    parts[index] = shapes.quad {
      size = { length, math.sqrt(dx * dx + dy * dy) }, turn = { math.deg(math.atan(-dx, -dy)), 90, 0 },
      at = { (from[1] + to[1]) / 2, (from[2] + to[2]) / 2, length / 2 }, color = shade(to[2]), top = shade(from[2]),
    }
  end
  return parts
end

-- Ground beside the track on both sides, from its edge out to SIDE, for `length` from z = 0. Only its top is ever seen:
-- the track's ground covers its inner edge, and the camera never looks at its outer one. It is cut every `step` across
-- (15 unless given), so that the shade of what stands on it stays near its feet; where nothing does, a wider step
-- saves triangles.
function structures.side_ground(length, color, top, step)
  local width = structures.SIDE - structures.EDGE
  return shapes.group {
    mirror = "x",
    shapes.quad {
      size = { width, length }, turn = { 90, 0, 0 }, at = { structures.EDGE + width / 2, structures.GROUND, length / 2 },
      color = top or color, cut = { step or 15, 0, 0 },
    },
  }
end

-- How much darker the foot of a wall is, and the ground beside it, than the rest: baked shade reaches only the vertices
-- of what meets there, which lie too far apart to show it.
structures.FOOT_SHADE = 0.3
structures.FOOT_WIDTH = 3 -- Units of ground along a wall's foot that darken, fading outwards.

-- A strip of ground along a wall's foot, `length` along z from z = 0: its wall side at x = `wall`, at height `y`, with
-- the track towards smaller x; dark at the wall and `color`, the ground's own, at its other edge.
function structures.foot(wall, y, length, color)
  return shapes.quad {
    size = { length, structures.FOOT_WIDTH }, turn = { 90, 90, 0 },
    at = { wall - structures.FOOT_WIDTH / 2, y + 0.02, length / 2 },
    color = color, top = palette.darker(color, structures.FOOT_SHADE),
  }
end

-- A walkway beside the track along the foot of a wall at x = `wall`, `length` along z from z = 0, its top at `top`:
-- only what the track sees of it, its top with the shade at the wall's foot and its side towards the track, which is
-- `shade` darker than `color`.
function structures.walkway(wall, top, length, color, shade)
  return {
    shapes.quad {
      size = { wall - structures.EDGE, length }, turn = { 90, 0, 0 },
      at = { (wall + structures.EDGE) / 2, top, length / 2 }, color = color,
    },
    structures.foot(wall, top, length, color),
    shapes.quad {
      size = { length, top - structures.GROUND }, turn = { 0, 90, 0 },
      at = { structures.EDGE, (top + structures.GROUND) / 2, length / 2 }, color = palette.darker(color, shade),
    },
  }
end

-- The land right of the track where it reaches a shore (mirror it for the left), from the track's edge out to SIDE and
-- from `from` to `to` along z: a block from `bottom` up to the ground, `color` with its top `top`.
function structures.bank(bottom, from, to, color, top)
  return shapes.box {
    size = { structures.SIDE - structures.EDGE, structures.GROUND - bottom, to - from },
    at = { (structures.SIDE + structures.EDGE) / 2, (structures.GROUND + bottom) / 2, (from + to) / 2 },
    color = color, top = top,
  }
end

-- The floor of a hall beside the track, from its edge out to a wall at x = `wall` and from `from` to `to` along z, lying
-- flat on the ground so that only its top is drawn; with a line of `line` along the platform's edge.
function structures.floor(wall, from, to, color, line)
  local length, middle = to - from, (from + to) / 2
  return {
    shapes.quad {
      size = { wall - structures.EDGE, length }, turn = { 90, 0, 0 },
      at = { (wall + structures.EDGE) / 2, structures.GROUND + 0.4, middle }, color = color, cut = { 10, 0, 0 },
    },
    shapes.quad {
      size = { 1.2, length }, turn = { 90, 0, 0 }, at = { structures.EDGE + 1.2, structures.GROUND + 0.6, middle },
      color = line,
    },
  }
end

-- `count` copies of a shape along z, `step` apart, the first at `first`.
function structures.along(shape, first, step, count)
  return shapes.row { shape, count = count, step = { 0, 0, step }, at = { 0, 0, first } }
end

-- A tree standing on the ground at (x, y, z): a trunk under a round crown, `height` tall.
function structures.tree(x, y, z, height, crown)
  return shapes.group {
    at = { x, y, z },
    shapes.box { size = { 1.6, height * 0.6, 1.6 }, at = { 0, height * 0.3, 0 }, color = palette.timber },
    shapes.sphere { radius = height * 0.42, sides = 6, scale = { 1, 0.9, 1 }, at = { 0, height * 0.66, 0 },
      color = crown, top = palette.lighter(crown, 0.5) },
  }
end

-- The height at `x` of a sheet's outline, both taken as out from the middle, in either order along it.
local function height_on(points, x)
  x = math.abs(x)
  for index = 1, #points - 1 do
    local a, b = points[index], points[index + 1]
    local from, to = math.abs(a[1]), math.abs(b[1])
    if x >= math.min(from, to) and x <= math.max(from, to) and from ~= to then
      return a[2] + (b[2] - a[2]) * (x - from) / (to - from)
    end
  end
  error("The outline does not reach out to " .. x .. ".")
end

-- A stack of sleepers or a cable drum, for a yard: `size` across, standing at (x, y, z).
local function stack(x, y, z, size)
  local sleeper = shapes.box { size = { size, size * 0.18, size * 0.22 }, color = palette.bark, top = palette.timber }
  return shapes.group {
    at = { x, y, z },
    shapes.row { sleeper, count = 4, step = { 0, 0, size * 0.26 }, at = { 0, size * 0.09, -size * 0.39 } },
    shapes.row { sleeper, count = 3, step = { 0, 0, size * 0.26 }, at = { 0, size * 0.27, -size * 0.26 } },
  }
end
local function drum(x, y, z, size)
  return shapes.cylinder { radius = size / 2, height = size * 0.5, sides = 8, turn = { 0, 0, 90 },
    at = { x, y + size / 2, z }, color = palette.timber, top = palette.sand }
end

-- Trees, bushes, boulders and a yard's stacks and drums on the ground or sheets beside a piece, so that a flight over
-- it looks down on more than bare slopes: { plants = { { x, z, "tree" | "bush" | "boulder" | "stack" | "drum", size },
-- ... }, length, span, right, left, greens, rock }. They stand as listed on the right sheet (its outline, x outwards from
-- the middle) and half the span further on on the left one. The span is the length that the list is laid out over, the
-- piece's unless given: a shorter piece takes what falls inside it. Greens are the crowns' colours, in turn, and rock
-- the boulders'.
function structures.planting(options)
  local parts, length = {}, options.length
  local span = options.span or length
  for _, side in ipairs { 1, -1 } do
    local outline = side > 0 and options.right or options.left
    for index, plant in ipairs(options.plants) do
      local x, size = side * plant[1], plant[4]
      local z = (plant[2] + (side < 0 and span / 2 or 0)) % span
      -- A little into the slope, so that nothing floats over it on the downhill side.
      local y = height_on(outline, x) - 0.6
      local green = options.greens[(index + (side < 0 and 1 or 0)) % #options.greens + 1]
      if z >= length then
        -- Beyond a short piece's end.
      elseif plant[3] == "tree" then
        parts[#parts + 1] = structures.tree(x, y, z, size, green)
      elseif plant[3] == "stack" then
        parts[#parts + 1] = stack(x, y + 0.6, z, size)
      elseif plant[3] == "drum" then
        parts[#parts + 1] = drum(x, y + 0.6, z, size)
      elseif plant[3] == "bush" then
        parts[#parts + 1] = shapes.sphere {
          radius = 1, sides = 5, scale = { size * 1.2, size * 0.8, size * 1.4 }, at = { x, y + size * 0.4, z },
          color = palette.darker(green, 0.15), top = green,
        }
      else
        parts[#parts + 1] = shapes.sphere {
          radius = 1, sides = 5, scale = { size * 1.4, size * 0.7, size }, at = { x, y + size * 0.2, z },
          color = options.rock, top = palette.lighter(options.rock, 0.25),
        }
      end
    end
  end
  return parts
end

-- What stands on a piece's own flat ground beside the track (`structures.side_ground`), as `structures.planting` lays
-- it, with the scrub's and the stones' colours of a yard.
local FLAT_SIDE = { { structures.SIDE, structures.GROUND }, { structures.EDGE, structures.GROUND } }
function structures.yard(plants, length, span)
  return structures.planting {
    plants = plants, length = length, span = span, right = FLAT_SIDE, left = FLAT_SIDE, rock = palette.rock,
    greens = { palette.christi, palette.avocado, palette.grass },
  }
end

-- Three tracks on their ballast, for where a piece carries its own ground: { length, shade }.
function structures.tracks(options)
  local parts = {}
  for _, lane in ipairs(lanes.LANES) do
    parts[#parts + 1] = shapes.group {
      at = { lane, 0, 0 },
      lanes.shapes { rails = true, length = options.length, shade = options.shade },
    }
  end
  return parts
end

-- The length of a piece of a kind laid in sequence, "start", "mid" or "end": a middle is two blocks and an end one;
-- and the stretch `from` to `to` that its roof or deck covers, which stops `overhang` short of the open end of either
-- end piece.
function structures.span(sequence, overhang)
  local length = sequence == "mid" and 180 or 90
  local from = sequence == "start" and overhang or 0
  local to = sequence == "end" and length - overhang or length
  return length, from, to
end

-- Where an end piece of a crossing, `length` long, turns from land to bridge: the land runs `shore` in from the piece's
-- outer end (z = 0 for "start", `length` for "end") and the bridge spans the rest. Returns the edge between them, then
-- the land's stretch and the bridge's, each from and to along z.
function structures.shore(sequence, length, shore)
  local edge = sequence == "start" and shore or length - shore
  if sequence == "end" then
    return edge, edge, length, 0, edge
  end
  return edge, 0, edge, edge, length
end

-- The volume under a roof: inside it the runner is under cover and the camera stays below `roof` less a margin.
local function under_cover(roof, from, to)
  local height = roof - structures.GROUND
  return object "UnderCover" {
    tag = "Zemlin", layer = "Default",
    BoxCollider {
      isTrigger = true,
      size = { lanes.TRACK_WIDTH, height, to - from },
      centre = { 0, structures.GROUND + height / 2, (from + to) / 2 },
    },
  }
end

-- A piece of scenery: { parts = shapes, length, roof = the height of the cover that it gives, if any, from
-- `cover_from` to `cover_to` (the whole length unless given) }.
function structures.piece(options)
  local cover = options.roof and under_cover(options.roof, options.cover_from or 0, options.cover_to or options.length)
  return object {
    MeshRenderer {
      materials = { STRUCTURE }, mesh = shapes.mesh { ground = structures.GROUND, options.parts },
    },
    cover or false,
  }
end

return structures
