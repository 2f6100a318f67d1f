-- The ground under one lane, with or without a railway track, in daylight or in the shade of a roof.
--
--     lanes.piece { rails = true, length = 180, shade = lanes.fade_in(180) }
--
-- A lane piece is 20 wide around x = 0 and runs from z = 0 to its length; the ground's top is at y = 0.6, where the
-- runner's feet are. The chunk's own box is what the runner stands on, so a piece has no collider. The theme's pieces
-- are set side by side at x = -20, 0 and 20 and merged into one mesh for each kind of stretch.
--
-- `shade` gives, for a z, how far the piece lies in shadow: 0 is full sun, 1 the deepest shade under a roof.

local lanes = {}

lanes.WIDTH = 20
lanes.GROUND = 0.6

-- How dark the deepest shade is, as a mix towards the palette's night. Above about 0.6 the runner's feet vanish.
local SHADE = 0.5
-- Shade changes smoothly only within a part, so long parts are laid in pieces no longer than this. It matches the
-- span after which the track's bend cuts a mesh anyway, so it adds no triangles.
local SPAN = 30

local BALLAST = { top = palette.mix(palette.rock, palette.slate, 0.45) }
local SLEEPER = palette.timber
local RAIL = { head = palette.chrome }
local CINDER = {
  top = palette.mix(palette.sand, palette.smoke, 0.45),
  side = palette.mix(palette.desert, palette.rock, 0.4),
}

local SLEEPER_STEP = 10 -- Along z; it divides a block, so that sleepers keep their rhythm across seams. Closer
-- costs triangles on every stretch of track for little to see.
local GAUGE = 10.4 -- Between the rails' middles.

function lanes.sunlit()
  return 0
end

function lanes.shaded()
  return 1
end

-- From sun at z = 0 into full shade a third of the way along.
function lanes.fade_in(length)
  local ramp = length / 3
  return function(z)
    return math.min(z / ramp, 1)
  end
end

-- From full shade into sun at the far end.
function lanes.fade_out(length)
  local into = lanes.fade_in(length)
  return function(z)
    return into(length - z)
  end
end

-- Shade between `from` and `to` along z, fading over `ramp` at both ends: the shadow of something overhead.
function lanes.shadow_band(from, to, ramp)
  return function(z)
    return math.max(0, math.min((z - from + ramp) / ramp, (to + ramp - z) / ramp, 1))
  end
end

local function shaded(color, amount)
  return palette.darker(color, SHADE * amount)
end

-- The z values at which a long part is cut: every SPAN, from 0 to the length.
local function stations(length)
  local cuts = {}
  for z = 0, length - 1e-6, SPAN do
    cuts[#cuts + 1] = z
  end
  cuts[#cuts + 1] = length
  return cuts
end

-- A box along z from 0 to `length`, cut into spans whose colours follow the shade. A box is painted from its bottom to
-- its top, so each span is built standing up and then laid down along z. With `flat`, only its top is drawn: for a
-- strip too thin for its edges to show.
function lanes.lengthwise(options)
  local parts, cuts = {}, stations(options.length)
  for index = 1, #cuts - 1 do
    local near, far = cuts[index], cuts[index + 1]
    local form = options.flat and shapes.quad or shapes.box
    parts[index] = form {
      size = options.flat and { options.size[1], far - near } or { options.size[1], far - near, options.size[2] },
      bevel = not options.flat and options.bevel or nil,
      turn = { 90, 0, 0 },
      at = { options.at[1], options.at[2] + (options.flat and options.size[2] / 2 or 0), (near + far) / 2 },
      color = shaded(options.color, options.shade(near)),
      top = shaded(options.color, options.shade(far)),
    }
  end
  return parts
end

-- The part of a box that the run's camera sees from behind and above: its top, its near face and, if `sides`, its ends;
-- 4 to 8 triangles where the whole box takes 12. Its middle is at `at`.
function lanes.visible_faces(size, at, color, sides)
  local width, height, depth = size[1], size[2], size[3]
  local faces = shapes.group {
    at = at,
    shapes.quad { size = { width, depth }, turn = { 90, 0, 0 }, at = { 0, height / 2, 0 }, color = color },
    shapes.quad { size = { width, height }, at = { 0, 0, -depth / 2 }, color = color },
    sides and shapes.group {
      mirror = "x",
      shapes.quad { size = { depth, height }, turn = { 0, -90, 0 }, at = { width / 2, 0, 0 }, color = color },
    },
  }
  return faces
end

-- A sleeper on the ballast, `z` along the piece. It has its far face too, 2 triangles more: the menu's camera looks
-- back along the start of the track, and the run's intro swings round from there, and without it the sleepers that
-- they see are flat slabs.
function lanes.sleeper(z, color)
  local size = { 15, 0.8, 2.4 }
  return shapes.group {
    lanes.visible_faces(size, { 0, 0.8, z }, color),
    shapes.quad { size = { size[1], size[2] }, turn = { 0, 180, 0 }, at = { 0, 0.8, z + size[3] / 2 }, color = color },
  }
end

-- A rail from z = 0 to `length` at `x`: its head and both its sides, with no bottom and no ends, which nobody sees.
function lanes.rail(x, length, shade)
  local width, height, middle = 1, 1.2, 1.3
  local parts = {
    lanes.lengthwise {
      length = length, shade = shade, size = { width, height }, at = { x, middle }, color = RAIL.head, flat = true,
    },
  }
  local cuts = stations(length)
  for index = 1, #cuts - 1 do
    local near, far = cuts[index], cuts[index + 1]
    parts[#parts + 1] = shapes.group {
      at = { x, middle, (near + far) / 2 },
      shapes.group {
        mirror = "x",
        shapes.quad {
          size = { far - near, height }, turn = { 0, -90, 0 }, at = { width / 2, 0, 0 },
          color = shaded(RAIL.head, shade((near + far) / 2)),
        },
      },
    }
  end
  return parts
end

-- What a lane piece is made of, as shapes: ballast, sleepers and rails, or plain cinder ground; with `top_first` the
-- ballast comes after the sleepers and rails on it. `colors` may give
-- other `ballast`, `sleeper`, `cinder_top`, `cinder_side`, `tuft` and `tuft_top`
-- colours.
function lanes.shapes(options)
  local length, shade = options.length, options.shade or lanes.sunlit
  local colors = options.colors or {}
  local parts = {}
  local function add(part)
    parts[#parts + 1] = part
  end
  if options.rails then
    -- Plain boxes: a stretch of three tracks is drawn a dozen times in every frame, so each triangle here counts.
    local ballast = lanes.lengthwise {
      length = length, shade = shade, size = { lanes.WIDTH, 5 }, at = { 0, -2 }, color = colors.ballast or BALLAST.top,
    }
    if not options.top_first then
      add(ballast)
    end
    for z = SLEEPER_STEP / 2, length - SLEEPER_STEP / 2, SLEEPER_STEP do
      add(lanes.sleeper(z, shaded(colors.sleeper or SLEEPER, shade(z))))
    end
    for _, x in ipairs { -GAUGE / 2, GAUGE / 2 } do
      add(lanes.rail(x, length, shade))
    end
    if options.top_first then
      add(ballast)
    end
  else
    add(lanes.lengthwise {
      length = length, shade = shade, size = { lanes.WIDTH, 4.6 }, at = { 0, lanes.GROUND - 2.3 }, color = colors.cinder_side or CINDER.side,
    })
    add(lanes.lengthwise {
      length = length, shade = shade, size = { lanes.WIDTH - 1, 0.3 }, at = { 0, lanes.GROUND }, color = colors.cinder_top or CINDER.top,
    })
    -- Tufts where nobody walks, so that a long stretch of bare ground does not read as a floor.
    for z = 25, length, 60 do
      for _, x in ipairs { -6.5, 5 } do
        local tuft = z + (x > 0 and 28 or 0)
        if tuft < length - 3 then
          add(shapes.cone {
            radius = 1.5, height = 1.4, sides = 5, at = { x, lanes.GROUND + 0.5, tuft },
            color = shaded(colors.tuft or palette.spring, shade(tuft)), top = shaded(colors.tuft_top or palette.grape, shade(tuft)),
          })
        end
      end
    end
  end
  for _, extra in ipairs(options.extra or {}) do
    add(extra)
  end
  return parts
end

lanes.LANES = { LEFT, MID, RIGHT }
lanes.TRACK_WIDTH = 60

-- Three tracks set flush in concrete across the whole track, as in a depot's gateway: { length, shade }.
function lanes.apron(options)
  local length, shade = options.length, options.shade or lanes.sunlit
  local parts = {
    lanes.lengthwise {
      length = length, shade = shade, size = { lanes.TRACK_WIDTH, 4.6 }, at = { 0, lanes.GROUND - 2.3 },
      color = palette.mix(palette.smoke, palette.sand, 0.3),
    },
  }
  local function add(part)
    parts[#parts + 1] = part
  end
  for _, lane in ipairs(lanes.LANES) do
    for _, x in ipairs { lane - GAUGE / 2, lane + GAUGE / 2 } do
      add(lanes.lengthwise {
        length = length, shade = shade, size = { 2.2, 0.1 }, at = { x, lanes.GROUND + 0.02 }, color = palette.rock,
        flat = true,
      })
      add(lanes.lengthwise {
        length = length, shade = shade, size = { 0.9, 0.3 }, at = { x, lanes.GROUND + 0.15 }, color = RAIL.head,
      })
    end
  end
  -- Joints in the slabs, and the yellow lines that keep people off the way.
  for z = 15, length, 30 do
    add(shapes.quad { size = { lanes.TRACK_WIDTH, 0.5 }, turn = { 90, 0, 0 }, at = { 0, lanes.GROUND + 0.07, z },
      color = shaded(palette.smoke, shade(z)) })
  end
  for _, x in ipairs { -29, 29 } do
    add(lanes.lengthwise {
      length = length, shade = shade, size = { 1.2, 0.1 }, at = { x, lanes.GROUND + 0.03 }, color = palette.sun,
      flat = true,
    })
  end
  return parts
end

-- Plank boards between and beside the rails of one lane, where workers cross: z from `from` to `to`.
function lanes.boards(lane, from, to)
  local middle, span = (from + to) / 2, to - from
  local wood = { color = palette.timber, top = palette.desert }
  return {
    shapes.box { size = { GAUGE - 1.6, 0.8, span }, bevel = 0.2, at = { lane, 1.2, middle }, color = wood.color,
      top = wood.top },
    shapes.group {
      mirror = "x",
      shapes.box { size = { 3, 0.8, span }, bevel = 0.2, at = { GAUGE / 2 + 2.3, 1.2, middle }, color = wood.color,
        top = wood.top },
      at = { lane, 0, 0 },
    },
  }
end

-- A lane piece's template: { rails, length, shade, colors, extra = { shapes } }.
function lanes.piece(options)
  return object {
    MeshRenderer { materials = { material.solid() }, mesh = shapes.mesh { ground = lanes.GROUND, lanes.shapes(options) } },
    CombineableMesh {},
  }
end

return lanes
