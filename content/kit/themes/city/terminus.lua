-- The end of the line, behind the runner's start: what the menu's camera sees when it looks back at the runner. The
-- three tracks end at buffer stops in front of a station with an arched window and a clock, with the city's streets
-- on both sides and towers beyond.
--
-- It is built as the rest of the city is, ahead of a camera at z = 0 that looks towards +z, so that it faces and is lit
-- like them; the template turns it round to lie behind the start. Only its tracks lie the run's way round, as the
-- track that they run on into.

local buildings = require "themes.city.buildings"
local street = require "themes.city.street"
local lanes = require "themes.works.lanes"

local terminus = {}

terminus.BUFFERS = 50 -- Where the tracks end.
terminus.FACADE = 64 -- The station's front.
terminus.HALL_END = 200
local GLASS = palette.lighter(palette.smurf, 0.15)

-- The ground between the tracks' end and the station: gravel, as beside the track.
function terminus.forecourt()
  return shapes.quad {
    size = { 70, terminus.FACADE }, turn = { 90, 0, 0 }, at = { 0, street.GRAVEL_TOP, terminus.FACADE / 2 },
    color = street.GRAVEL,
  }
end

-- The three tracks from z = -BUFFERS to the start, made of the run's own lane pieces in the town's `colors`, so that
-- their rails, sleepers and ballast run on into the run's track without a step. Unlike the rest of the backdrop they
-- are built and lit the way round that the run's track is, which the menu's camera sees from ahead.
function terminus.tracks(colors)
  -- The ballast last, so that the depth test spares shading it under the sleepers.
  local lane = shapes.group {
    lanes.shapes { rails = true, top_first = true, length = terminus.BUFFERS, colors = colors },
  }
  return shapes.row { lane, count = 3, step = { 20, 0, 0 }, at = { -20, 0, -terminus.BUFFERS } }
end

-- A buffer stop at the end of each lane: a striped beam on a frame, with two round buffers towards the runner.
function terminus.buffers()
  local stop = shapes.group {
    at = { 0, street.GROUND, terminus.BUFFERS },
    shapes.box { size = { 15, 6, 3 }, bevel = 0.8, at = { 0, 6, 0 }, color = palette.ruby },
    shapes.box { size = { 5, 6.2, 3.2 }, at = { 0, 6, 0 }, color = palette.white },
    shapes.group {
      mirror = "x",
      shapes.cylinder { radius = 1.8, height = 3, sides = 8, turn = { 90, 0, 0 }, at = { 5, 6, -3 },
        color = palette.iron },
      shapes.box { size = { 1.6, 9, 8 }, at = { 5.5, 4.5, 3 }, color = palette.iron },
      shapes.sphere { radius = 1, sides = 6, at = { 5, 10.5, 0 }, color = palette.coral, glows = true },
    },
  }
  return shapes.row { stop, count = 3, step = { 20, 0, 0 }, at = { -20, 0, 0 } }
end

-- The station's `name` over its doors in the logo's letters: white strokes with round ends, standing proud of a sign
-- whose face is at `at`, as the logo draws them. Each stroke runs from point to point and ends in a half disc around
-- each, so that two strokes meet in a round join and a sharp corner shows no prong. They are spaced as the logo's would
-- be for strokes twice as thick, since the ends take up some of the gap. Together they stand `HEIGHT` + `STROKE` high,
-- which leaves a margin on a sign 5 high.
local function name_sign(name, at)
  local HEIGHT, STROKE, DEPTH = 2.8, 0.7, 0.5
  local END_STEPS = 4 -- Edges around each half disc, at four triangles each; an even number reaches the stroke's tip.
  local strokes = {}
  for _, line in ipairs(logo.strokes(name, HEIGHT, 2 * STROKE)) do
    for corner = 2, #line do
      local from, to = line[corner - 1], line[corner]
      local length = math.sqrt((to[1] - from[1]) ^ 2 + (to[2] - from[2]) ^ 2)
      local outline = {}
      shapes.arc(length / 2, 0, STROKE / 2, -90, 90, END_STEPS, outline)
      shapes.arc(-length / 2, 0, STROKE / 2, 90, 270, END_STEPS, outline)
      strokes[#strokes + 1] = shapes.extrusion {
        outline = outline, depth = DEPTH, turn = { 0, 0, math.deg(math.atan(to[2] - from[2], to[1] - from[1])) },
        at = { (from[1] + to[1]) / 2, (from[2] + to[2]) / 2 - HEIGHT / 2, -DEPTH / 2 }, color = palette.white,
      }
    end
  end
  return shapes.group { at = at, strokes }
end

-- The station called `name`: a front with an arched window and a clock over it, and the barrel roof of its hall
-- behind. The front screen's high score lies over the window's middle pane, between 32 and 54 above the ground as the
-- screen goes from 3:4 to 9:19.5, so the pane has no bar across that band and none down its middle.
function terminus.station(name)
  local width, height = 84, 72
  local front = terminus.FACADE
  local arch = { { -24, 18 }, { 24, 18 } }
  shapes.arc(0, 44, 24, 0, 180, 10, arch)
  local hands = shapes.group {
    shapes.box { size = { 1, 6, 0.6 }, at = { 0, 3, 0 }, color = palette.midnight },
    shapes.box { size = { 4.5, 1, 0.6 }, at = { 2.2, 0, 0 }, color = palette.midnight },
  }
  local vault = {}
  shapes.arc(0, 0, 46, 0, 180, 12, vault)
  shapes.arc(0, 0, 43, 180, 0, 12, vault)
  -- The window and the sign come first, so that the depth test hides the front under them before it is shaded. The
  -- rest keeps its order: where the doors and the clock meet the front, the depth test can find two of them level,
  -- and the later one shows.
  return shapes.group {
    -- The sign over the doors, with the name, and the window's bars, glass and frame.
    name_sign(name, { 0, street.GROUND + 16, front - 1.5 }),
    shapes.box { size = { 36, 5, 1.4 }, bevel = 0.6, at = { 0, street.GROUND + 16, front - 0.8 },
      color = palette.push },
    shapes.group {
      mirror = "x",
      shapes.box { size = { 1.2, 48, 0.8 }, at = { 12, street.GROUND + 42, front - 1.2 }, color = palette.white },
    },
    shapes.box { size = { 46, 1.2, 0.8 }, at = { 0, street.GROUND + 28, front - 1.2 }, color = palette.white },
    shapes.extrusion {
      outline = arch, depth = 0.4, scale = { 0.92, 0.95, 1 }, at = { 0, street.GROUND + 1, front - 0.75 },
      color = GLASS, top = palette.cloud,
    },
    shapes.extrusion { outline = arch, depth = 0.6, at = { 0, street.GROUND, front - 0.2 }, color = palette.white },
    -- The front, with a plinth and a cornice.
    shapes.box {
      size = { width, height, 10 }, bevel = 2, at = { 0, street.GROUND + height / 2, front + 5 },
      color = palette.lighter(palette.brick, 0.35), top = palette.lighter(palette.peach, 0.45),
    },
    shapes.box { size = { width + 2, 8, 11 }, at = { 0, street.GROUND + 4, front + 5 }, color = palette.sand },
    shapes.box { size = { width + 3, 3, 12 }, bevel = 1, at = { 0, street.GROUND + height, front + 5 },
      color = palette.cream },
    -- Three doors under the window.
    shapes.row {
      shapes.quad { size = { 9, 13 }, at = { 0, street.GROUND + 7.5, front - 0.3 }, color = palette.oxford },
      count = 3, step = { 16, 0, 0 }, at = { -16, 0, 0 },
    },
    -- A gable over the cornice, with the clock.
    shapes.extrusion {
      outline = { { -30, 0 }, { 30, 0 }, { 0, 18 } }, depth = 6, at = { 0, street.GROUND + height + 1.5, front + 4 },
      color = palette.lighter(palette.brick, 0.35), top = palette.lighter(palette.peach, 0.5),
    },
    shapes.cylinder {
      radius = 7, height = 1.2, sides = 16, turn = { 90, 0, 0 }, at = { 0, street.GROUND + height + 7, front + 0.6 },
      color = palette.white,
    },
    shapes.group { turn = { 0, 0, -60 }, at = { 0, street.GROUND + height + 7, front - 0.2 }, hands },
    -- The hall's barrel roof, in glass and steel, behind the front.
    shapes.extrusion {
      outline = vault, depth = terminus.HALL_END - front - 10,
      at = { 0, street.GROUND + height - 30, (front + 10 + terminus.HALL_END) / 2 },
      color = palette.lighter(palette.tuna, 0.4), top = palette.cloud,
    },
  }
end

-- Towers beyond the station, to close the view.
function terminus.towers()
  local parts = {}
  local spots = {
    { -190, 130, palette.lighter(palette.pigeon, 0.2) }, { -120, 190, palette.sand }, { -40, 240, palette.cloud },
    { 40, 170, palette.lighter(palette.lavender, 0.2) }, { 120, 220, palette.lighter(palette.tuna, 0.3) },
    { 200, 140, palette.lighter(palette.bulbasaur, 0.2) },
  }
  for index, spot in ipairs(spots) do
    local x, height, wall = spot[1], spot[2], spot[3]
    parts[index] = buildings.backdrop {
      x = x - 25, z = 380 + (index % 3) * 60, length = 50, depth = 50, height = height, wall = wall,
    }
  end
  return shapes.group {
    parts,
    shapes.quad {
      size = { 2 * street.FAR, 600 }, turn = { 90, 0, 0 }, at = { 0, street.KERB - 0.05, 660 },
      color = street.GROUNDS.plaza.lot,
    },
  }
end

-- The menu's backdrop: a town's `fillers` down both sides for 360 beyond the start, and at the end of the line an object
-- `name` with the buffer stops and what the town builds there, `parts`. Built facing the run, like the rest of the
-- town, and turned round to lie behind the start; its tracks, in the run's `track_colors`, are turned back. What stands
-- far behind `parts`, `beyond`, if any, is an object of its own, and so is the far half of the streets: both are drawn
-- after `parts`, which hide most of them.
function terminus.backdrop(fillers, name, parts, track_colors, beyond)
  local function side(which, variation, far)
    local shapes_of_side = fillers.shapes("Medium", which, variation, true)
    return far and shapes.group { at = { 0, 0, street.LENGTH }, shapes_of_side } or shapes_of_side
  end
  local function scenery(sides)
    return MeshRenderer { materials = { fillers.MATERIAL }, mesh = shapes.mesh { cut = { 0, 0, 45 }, sides } }
  end
  local near, far = { side("Left", 2), side("Right", 4) }, { side("Left", 3, true), side("Right", 1, true) }
  local children = {
    turn = { 0, 180, 0 },
    object "Streets" { scenery(beyond and near or { near[1], far[1], near[2], far[2] }) },
  }
  if beyond then
    children[#children + 1] = object "Far Streets" { scenery(far) }
  end
  children[#children + 1] = object(name) {
    MeshRenderer {
      materials = { fillers.MATERIAL },
      mesh = shapes.mesh { cut = { 0, 0, 45 }, terminus.buffers(), terminus.forecourt(), parts },
    },
  }
  if beyond then
    children[#children + 1] = object "Beyond" { scenery(beyond) }
  end
  children[#children + 1] = object "Tracks" {
    turn = { 0, 180, 0 },
    MeshRenderer {
      materials = { fillers.MATERIAL },
      mesh = shapes.mesh { ground = lanes.GROUND, terminus.tracks(track_colors) },
    },
  }
  return object "MenuBackdrop"(children)
end

return terminus
