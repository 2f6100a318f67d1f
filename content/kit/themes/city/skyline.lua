-- The far background: flat skylines that stand 1000 ahead of the camera, and clouds above them. They are painted over
-- the sky by the layer's own material, neither bent nor hazy, so each silhouette fades into the haze at its foot on its
-- own, and sinks well below the horizon, which the bend of the world pulls down.
--
--     skyline.fill { width = 400, seed = 3, color = ..., tallest = 380 }
--     skyline.cloud { puffs = 5 }

local random = require "random"

local skyline = {}

skyline.WIDTH = 400 -- Of every fill piece: the background lays them side by side, each as wide as the last.

-- The top of one building's outline, from its left edge to its right, over a rectangle from y = 0.
local TOPS = {
  flat = function(w, h)
    return { { w, h }, { 0, h } }
  end,
  stepped = function(w, h)
    return { { w, h * 0.86 }, { w * 0.8, h * 0.86 }, { w * 0.8, h }, { w * 0.2, h }, { w * 0.2, h * 0.86 }, { 0,
      h * 0.86 } }
  end,
  spire = function(w, h)
    return { { w, h * 0.82 }, { w * 0.55, h * 0.82 }, { w * 0.5, h }, { w * 0.45, h * 0.82 }, { 0, h * 0.82 } }
  end,
  dome = function(w, h)
    local points = { { w, h * 0.8 } }
    shapes.arc(w / 2, h * 0.8, w / 2, 0, 180, 6, points)
    return points
  end,
  gable = function(w, h)
    return { { w, h * 0.8 }, { w / 2, h }, { 0, h * 0.8 } }
  end,
}
local TOP_KINDS = { "flat", "flat", "stepped", "spire", "dome", "gable", "flat" }

local function outline(kind, w, h)
  local points = { { 0, 0 }, { w, 0 } }
  for _, point in ipairs(TOPS[kind](w, h)) do
    points[#points + 1] = point
  end
  return points
end

-- A piece of skyline `width` wide: { seed, color, haze, lowest, tallest, narrowest, widest, kinds = rooflines to draw
-- from }. It runs from -width / 2 to width / 2 and from y = 0 up, its colour fading from the haze at its foot.
function skyline.fill(options)
  local dice = random.dice(random.stream(options.seed))
  local draw = dice.draw
  local width = options.width or skyline.WIDTH
  local parts = {}
  local x = -width / 2
  while x < width / 2 - 1 do
    local w = math.min(width / 2 - x, dice.between(options.narrowest, options.widest))
    local h = dice.between(options.lowest, options.tallest)
    local kinds = options.kinds or TOP_KINDS
    local kind = dice.pick(kinds)
    local shade = palette.mix(options.color, palette.white, draw() * 0.18)
    parts[#parts + 1] = shapes.extrusion {
      outline = outline(kind, w, h), depth = 1, at = { x, 0, 0 }, color = options.haze, top = shade, glows = true,
    }
    -- Neighbours overlap, and each is painted over the one before it.
    x = x + w * (0.7 + draw() * 0.3)
  end
  return shapes.mesh { occlusion = 0, parts }
end

-- A cloud of round puffs on a flat base, white above and a little blue below, unless it gives its own `top` and
-- `underside`.
function skyline.cloud(options)
  local top = options.top or palette.white
  local underside = options.underside or palette.lighter(palette.sky, 0.55)
  local draw = random.stream(options.seed)
  local puffs = {}
  local count = options.puffs or 5
  local span = options.width or 240
  for index = 1, count do
    local radius = span / count * (0.55 + draw() * 0.4)
    local x = -span / 2 + span * (index - 0.5) / count
    local lift = radius * (0.2 + draw() * 0.5) * (1 - math.abs(index - (count + 1) / 2) / count)
    puffs[index] = shapes.extrusion {
      outline = shapes.arc(0, 0, radius, 0, 360, 14), depth = 1, at = { x, lift, 0 },
      color = underside, top = top, glows = true,
    }
  end
  puffs[#puffs + 1] = shapes.extrusion {
    outline = shapes.rounded_rectangle(span, span / count, span / count / 2 - 0.1, 4), depth = 1,
    at = { 0, -span / count * 0.25, 0 }, color = options.underside or palette.lighter(palette.sky, 0.5),
    top = options.top or palette.cloud, glows = true,
  }
  return shapes.mesh { occlusion = 0, puffs }
end

return skyline
