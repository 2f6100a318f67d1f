-- The pieces of the track: trains, ramps, barriers, small hazards, lane blockers, coins and the places of pickups; the
-- chunk that holds them; the section that strings chunks together; and what a route's builder lays.
--
--     return track.chunk("Depot_TwoTrains", { blocks = 4 }, {
--       track.train { lane = LEFT, z = 30, cars = 3, ramp = true },
--       track.barrier { lane = MID, z = 200, kind = "roll" },
--       track.coins { lane = LEFT, z = 100, count = 8, height = track.ROOF },
--     })
--     return track.section("Yard", { from = 2000, mid = { "Track/Chunks/Slalom", "Track/Chunks/Wall" }, count = 2 })
--
-- A chunk runs from z = 0 to its length, with the runner heading towards +z. Each piece stands on its lane at the z
-- where it begins; a piece must end inside its chunk. `track.mirrored`, `track.either_side` and `track.choice` give a
-- chunk variants that change each time it comes into play. Coins show the way: lines drift into the open lane, climb
-- ramps and run along roofs, and arcs go over what is jumped.
--
-- Colliders follow the runner's rules. An obstacle's body is a solid on the "Hit" layer, 17 wide, so that it blocks the
-- runner's controller as well as touching its trigger, and its tag tells what it is. A barrier's pass volumes are
-- triggers on the "Default" layer, above or below the body, where the runner goes to get by. Small hazards are
-- triggers on the "Hit" layer, which trip the runner without blocking it. What a revive must clear carries
-- `SnapObject`, and everything that a chunk switches on and off carries `TrackObject`. Missions count stumbles by the
-- names of the colliders, so barrier bodies and hazards keep the names given here.

local track = {}

track.GROUND = 0.6 -- The ground's top.
track.CAR_LENGTH = 60
track.CAR_HEIGHT = 29.2
track.ROOF = track.GROUND + track.CAR_HEIGHT
track.RAMP_LENGTH = 60
track.BLOCK = 90
track.WIDTH = 17 -- Of every obstacle. Narrower lets a runner in the next lane graze it; wider, one that dodges.
track.BARRIER_DEPTH = 2

local LANES = { [LEFT] = true, [MID] = true, [RIGHT] = true }
local COIN_LIFT = 5 -- From what a coin floats over to its middle: about the runner's chest.
local COIN_STEP = 15 -- Along z between coins of a line.

-- How far each placed piece reaches beyond its z, for the chunk to check that it ends in time.
local reaches = setmetatable({}, { __mode = "k" })

-- Keeps the controller's bump snapping from moving a piece off its lane or its place.
local function removable()
  return { TrackObject {}, SnapObject { spacing = { 0, 0, 0 } } }
end

local function trigger(name, tag, bottom, top)
  return object(name) {
    tag = tag, layer = "Default",
    BoxCollider {
      isTrigger = true,
      size = { track.WIDTH, top - bottom, track.BARRIER_DEPTH },
      centre = { 0, (bottom + top) / 2, 0 },
    },
  }
end

local function body(tag, layer, size, centre, name)
  return object(name or "Body") { tag = tag, layer = layer, BoxCollider { size = size, centre = centre } }
end

-- Whatever a piece of several parts merges, by `combined`, draws with one call.
local function mesh(parts, drawn_with)
  return {
    MeshRenderer { materials = { drawn_with or material.solid() }, mesh = shapes.mesh(parts) },
    CombineableMesh {},
  }
end

-- A piece built of other pieces moves, hides and draws as one: a revive clears it whole.
local function combined()
  return { removable(), OnActivationMeshCombineLauncher {} }
end

-- A piece's template, to stand in a larger one that it is cleared and drawn with.
local function part(template, body)
  return use(template) { remove(SnapObject), body }
end

-- Trains --------------------------------------------------------------------------------------------------------------

local LIVERIES = {
  red = { body = palette.ruby, band = palette.sun, trim = palette.bordeaux },
  blue = { body = palette.boston, band = palette.cloud, trim = palette.royale },
  green = { body = palette.christi, band = palette.cream, trim = palette.avocado },
  -- Not yellow: that is the coins' colour.
  purple = { body = palette.amethyst, band = palette.lavender, trim = palette.plum },
}

local function bogie(z)
  -- Half hidden under the body, a hexagon reads as a wheel at a fraction of a lathe's cost.
  local wheel = shapes.extrusion {
    outline = shapes.arc(0, 0, 2.2, 30, 330, 5), depth = 1.2, turn = { 0, 90, 0 }, color = palette.stroking,
  }
  return shapes.group {
    at = { 0, 0, z },
    shapes.box { size = { 12, 1.8, 14 }, at = { 0, 3.4, 0 }, color = palette.iron },
    shapes.group { mirror = "x", shapes.row { wheel, count = 2, step = { 0, 0, 8 }, at = { 6.2, 2.8, -4 } } },
  }
end

-- A car's ends are alike. Both this and the sides are drawn about the car's middle.
local function car_end(livery)
  local half = track.CAR_LENGTH / 2
  return shapes.group {
    shapes.group {
      mirror = "z",
      -- Flat panes and lamps: their edges are too small to see at speed, and a train is drawn many times a frame.
      shapes.quad { size = { 11, 7 }, at = { 0, 19.5, 0.49 - half }, color = palette.smurf, top = palette.cloud },
      shapes.box { size = { 3, 2.4, 2 }, at = { 0, 5.5, 0.6 - half }, color = palette.stroking },
      shapes.box { size = { 15, 1.4, 0.8 }, at = { 0, 7, 1 - half }, color = livery.trim },
    },
  }
end

-- A train's front lamps. Only the lead car's show, since the others are coupled behind it, so they are the train's
-- and not each car's.
local function lamps()
  return MeshRenderer {
    materials = { material.solid() },
    mesh = shapes.mesh {
      ground = track.GROUND,
      shapes.group {
        mirror = "x",
        shapes.extrusion {
          outline = shapes.arc(0, 0, 1.2, 30, 330, 5), depth = 0.8, at = { 5.5, track.GROUND + 9, 0.9 },
          color = palette.sun, glows = true,
        },
      },
    },
  }
end

-- A parked train's lamps flash as the runner comes within 50 units of it, in any lane and at any height, so that the
-- camera sees it: a clip turns their yellow up to white and back. They are drawn apart from the train, which keeps its
-- one call for the rest, since a brightness of their own opts them out of sharing one.
local LAMP_FLASH = motion.clip("Track/Obstacles/TrainLampFlash", { frames = 18, wrap = "Once" }, {
  motion.field("", "MaterialAnimationController", "_colorMultiplier", { { 0, 1 }, { 3, 4 }, { 18, 1 } }),
})

local function flashing_lamps()
  return object "Lamps" {
    layer = "TrackEventTrigger",
    lamps(),
    BoxCollider { isTrigger = true, size = { 100, 90, 4 }, centre = { 0, 45, -50 } },
    MaterialAnimationController {},
    ClipPlayer { defaultClip = LAMP_FLASH, playsWhenEnabled = false },
    TrainLightTrigger {},
  }
end

local function car_side(livery)
  -- Panes and doors lie flat on the body, facing out: a quad faces -z until turned.
  local outwards = { 0, -90, 0 }
  local window = shapes.quad { size = { 8, 6.5 }, turn = outwards, at = { 0.3, 0, 0 }, color = palette.smurf,
    top = palette.cloud }
  local door = shapes.group {
    shapes.quad { size = { 7, 15 }, turn = outwards, at = { 0.26, 12.5, 0 }, color = livery.trim },
    shapes.quad { size = { 4.6, 5 }, turn = outwards, at = { 0.36, 16.5, 0 }, color = palette.smurf,
      top = palette.cloud },
  }
  return shapes.group {
    mirror = "x",
    shapes.group { at = { 8.5, 0, 0 }, shapes.row { door, count = 2, step = { 0, 0, 24 }, at = { 0, 0, -12 } } },
    shapes.group { at = { 8.5, 17.5, 0 }, shapes.row { window, count = 3, step = { 0, 0, 23 }, at = { 0, 0, -23 } } },
  }
end

-- The shapes of one parked car, in a livery: a name, or a table of its `body`, `band` and `trim` colours.
local function car_shapes(livery_name)
  local livery = type(livery_name) == "table" and livery_name or LIVERIES[livery_name or "red"]
    or error("There is no livery '" .. tostring(livery_name) .. "'.")
  local length, bottom = track.CAR_LENGTH, track.GROUND
  local shell = length - 2 -- A gap between cars, where they couple.
  return mesh {
      ground = bottom,
      shapes.group {
        at = { 0, bottom, length / 2 },
        shapes.box { size = { 14, 3, shell - 4 }, at = { 0, 4.5, 0 }, color = palette.iron },
        bogie(-17), bogie(17),
        shapes.box {
          size = { track.WIDTH, 19, shell }, bevel = 1.5, at = { 0, 14.5, 0 }, color = livery.body,
          top = palette.lighter(livery.body, 0.15),
        },
        shapes.box { size = { track.WIDTH + 0.3, 2.4, shell + 0.3 }, at = { 0, 10.5, 0 }, color = livery.band },
        shapes.extrusion {
          outline = shapes.rounded_rectangle(track.WIDTH - 0.6, 6, 2.8, 2), depth = shell - 1, bevel = 0.6,
          at = { 0, track.CAR_HEIGHT - 3, 0 }, color = palette.chrome, top = palette.white,
        },
        shapes.box {
          size = { 6, 1.4, 10 }, bevel = 0.5, at = { 0, track.CAR_HEIGHT + 0.2, -8 }, color = palette.slate,
        },
        car_side(livery),
        car_end(livery),
      },
    }
end

-- One parked car, from z = 0 to 60. Its roof is solid ground for the runner.
function track.car(options)
  options = options or {}
  return object(options.name or "Train") {
    removable(),
    car_shapes(options.livery),
    body(options.tag or "HitTrain", "Hit", { track.WIDTH, track.CAR_HEIGHT, track.CAR_LENGTH },
      { 0, track.GROUND + track.CAR_HEIGHT / 2, track.CAR_LENGTH / 2 }),
    shadows.under { width = track.WIDTH, depth = track.CAR_LENGTH - 2, z = track.CAR_LENGTH / 2 },
  }
end

-- Looks -------------------------------------------------------------------------------------------------------------

-- What a car or a barrier looks like is a template of its own, apart from the piece that the runner meets: a theme
-- maps it to its own look, and the piece shows whichever the theme gives. The piece keeps its colliders and tags, so
-- every theme plays alike.
track.LOOKS = "Track/Obstacles/Looks/"
-- Copies of each look that the pools keep ready: about the most alive at once in long runs.
track.LOOK_COPIES = { car = 40, barrier = 16 }

-- A look's template: the mesh of a car in a livery, or of a barrier of a kind.
function track.car_look(name, livery)
  return object(name) { car_shapes(livery), PreloadSetting { _preloadAmount = track.LOOK_COPIES.car } }
end

-- The place where a piece shows its look, spawned when the chunk is prepared and given back when it leaves play.
local function look(path)
  return object "Look" {
    Selector {}, TrackObject {}, Placeholder {}, SelectionPlaceholderLifecycle {},
    PlaceholderPrefabProvider { _prefab = path },
  }
end

local function look_path(template)
  return track.LOOKS .. template:match("[^/]+$")
end

-- A piece's template, showing its look through the theme.
local function themed(template, body)
  return use(template) { remove(MeshRenderer), remove(CombineableMesh), look(look_path(template)), body }
end

-- A ramp from the ground, from z = 0, up to the roof of a car that starts where it ends.
function track.ramp(options)
  options = options or {}
  local length, rise, bottom = track.RAMP_LENGTH, track.CAR_HEIGHT, track.GROUND
  local slope = math.deg(math.atan(rise, length))
  local deck = 2
  local span = math.sqrt(length * length + rise * rise)
  -- The deck's top runs from the ground at z = 0 to the roof at z = 60, so its middle lies half a deck below that line.
  local normal_y, normal_z = math.cos(math.rad(slope)), -math.sin(math.rad(slope))
  local middle = { 0, bottom + rise / 2 - normal_y * deck / 2, length / 2 - normal_z * deck / 2 }
  local function strut(z)
    local height = rise * z / length
    return shapes.box {
      size = { 1.6, height, 1.6 }, at = { 0, height / 2, z }, color = palette.rock,
    }
  end
  return object(options.name or "TrainRamp") {
    removable(),
    mesh {
      ground = bottom,
      shapes.group {
        at = { 0, bottom, 0 },
        shapes.group {
          at = { 0, rise / 2 - normal_y * deck / 2, length / 2 - normal_z * deck / 2 },
          turn = { -slope, 0, 0 },
          shapes.box { size = { track.WIDTH - 1, deck, span }, bevel = 0.5, color = palette.yolk, cut = { 0, 0, 12 } },
          shapes.group {
            mirror = "x",
            shapes.box { size = { 1, 2.2, span }, at = { 8.2, 1, 0 }, color = palette.fox },
          },
          shapes.row {
            shapes.box { size = { track.WIDTH - 4, 0.5, 1.5 }, at = { 0, 1.1, 0 }, color = palette.orange },
            count = 8, step = { 0, 0, span / 9 }, at = { 0, 0, -span * 4 / 9 + span / 18 },
          },
        },
        -- Side skirts make it read as one solid wedge, up to the roof. The outline is in (-z, y), turned to face x.
        shapes.group {
          mirror = "x",
          shapes.extrusion {
            outline = { { 0, 0 }, { -length, 0 }, { -length, rise - 1 } }, depth = 0.8, bevel = 0.2,
            turn = { 0, 90, 0 }, at = { 7.6, 0, 0 }, color = palette.peach, top = palette.coral,
          },
          shapes.group { at = { 7.9, 0, 0 }, strut(20), strut(40), strut(58) },
        },
      },
    },
    object "ramp_side" {
      at = middle, turn = { -slope, 0, 0 },
      tag = "HitTrainRamp", layer = "Ramp",
      BoxCollider { size = { track.WIDTH, deck, span } },
    },
    shadows.under { width = track.WIDTH - 1, depth = length, z = length / 2 },
  }
end

-- The templates of parked cars, by livery.
local TRAIN_TEMPLATES = {
  red = "Track/Obstacles/Train", blue = "Track/Obstacles/TrainBlue", green = "Track/Obstacles/TrainGreen",
  purple = "Track/Obstacles/TrainPurple",
}
-- A train that asks for no livery draws one, from its chunk's own stream, so that one chunk always looks the same and
-- the yard as a whole is mixed. Red, the old stock, runs most.
local FLEET = { "red", "red", "blue", "green", "purple" }

local function train_template(livery)
  livery = livery or FLEET[math.random(#FLEET)]
  return TRAIN_TEMPLATES[livery] or error("There is no livery '" .. tostring(livery) .. "'.")
end

-- A train of parked cars on a lane, led by a ramp if asked: { lane, z, cars = 1, ramp = false, livery }.
function track.train(options)
  assert(LANES[options.lane], "A train needs a lane: LEFT, MID or RIGHT.")
  local cars, z = options.cars or 1, options.z or 0
  local train = object(options.name or "Train") { at = { options.lane, 0, z }, combined() }
  local offset = 0
  if options.ramp then
    train { part("Track/Obstacles/TrainRamp", { name = "Ramp" }) }
    offset = track.RAMP_LENGTH
  end
  local source = train_template(options.livery)
  for car = 1, cars do
    train { themed(source, { name = "Car" .. car, at = { 0, 0, offset }, remove(SnapObject) }) }
    offset = offset + track.CAR_LENGTH
  end
  -- A ramp hides the lead car's front.
  if not options.ramp then
    train { flashing_lamps() }
  end
  reaches[train] = offset
  return train
end

-- An oncoming train on a lane: { lane, z, cars = 3, speed = 1, livery }. Its anchor stays at z and carries the
-- blocking box; the cars drive in from ahead of it at `speed` times the runner's pace and reach it as the runner does.
-- Keep the lane free for about 1000 times the speed, plus the train's length, beyond the anchor: that is where the cars
-- come from.
function track.moving_train(options)
  assert(LANES[options.lane], "A train needs a lane: LEFT, MID or RIGHT.")
  local cars, length = options.cars or 3, (options.cars or 3) * track.CAR_LENGTH
  local model = object "Model" {}
  for car = 1, cars do
    -- The cars only show the train: the anchor's box is what the runner meets.
    model {
      themed(train_template(options.livery), {
        name = "Car" .. car, at = { 0, 0, (car - 1) * track.CAR_LENGTH },
        remove "Body", remove(TrackObject), remove(SnapObject),
        car == 1 and object "Lamps" { lamps() } or nil,
      }),
    }
  end
  local train = object(options.name or "MovingTrain") {
    at = { options.lane, 0, options.z or 0 },
    tag = "HitMovingTrain", layer = "Hit",
    model,
    removable(),
    BoxCollider { size = { track.WIDTH, track.CAR_HEIGHT, length } },
    MovingTrain { speed = options.speed or 1, trainCount = cars, trianPassClip = "Sounds/Track/PassingTrain" },
  }
  reaches[train] = length / (1 + (options.speed or 1))
  return train
end

-- Barriers ------------------------------------------------------------------------------------------------------------

local STRIPES = { palette.ruby, palette.white }

-- The colours of a barrier's look; a theme may give its own.
track.BARRIER_STYLE = { stripes = STRIPES, frame = palette.stroking, post = palette.rock, metal = palette.iron,
  board = palette.yolk, board_top = palette.sun, lamp = palette.coral }

local function striped_board(width, height, stripes, at, colors)
  local parts = {}
  colors = colors or STRIPES
  for index = 1, stripes do
    local x = -width / 2 + (index - 0.5) * width / stripes
    parts[index] = shapes.box {
      size = { width / stripes, height, track.BARRIER_DEPTH - 0.6 }, at = { x, 0, 0 },
      color = colors[index % 2 + 1],
    }
  end
  return shapes.group {
    at = at,
    shapes.box {
      size = { width + 0.6, height + 0.6, track.BARRIER_DEPTH - 0.9 }, bevel = 0.3, color = palette.stroking,
    },
    parts,
  }
end

local function post(x, bottom, top, color)
  return shapes.box {
    size = { 1.4, top - bottom, 1.4 }, bevel = 0.4, at = { x, (bottom + top) / 2, 0 }, color = color or palette.rock,
  }
end

-- Each kind: the span of its body, and its pass volumes, from the ground's top to the height of a high jump.
local BARRIERS = {
  -- Low: jump it.
  jump = {
    name = "BarrierJump", tag = "HitBarrierJump", body = "blocker_jump", blocker = "BlockerJump", bottom = 0.6, top = 12,
    passes = { { "JumpPass", "JumpBarrier", 12, 40 } },
    look = function(style)
      return {
        striped_board(track.WIDTH - 1, 5, 5, { 0, 8.8, 0 }, style.stripes),
        shapes.box { size = { track.WIDTH - 3, 1, 1 }, bevel = 0.3, at = { 0, 4, 0 }, color = style.metal },
        shapes.group {
          mirror = "x",
          post(7.6, 0.6, 11.5, style.post),
          shapes.box { size = { 2.8, 1, 5 }, bevel = 0.4, at = { 7.6, 1.1, 0 }, color = style.metal },
        },
      }
    end,
  },
  -- Raised: roll under it. Its top stays well under the running camera, which is 33 above the ground and passes
  -- over it just after the runner has rolled beneath: a board that reached the camera's height would fill the view,
  -- and even this one would fill its lower half, were it drawn once she is past it.
  -- It still stands above the height of a plain jump, 20, so only a roll or a high jump gets past.
  roll = {
    name = "BarrierRoll", tag = "HitBarrierRoll", body = "blocker_roll", blocker = "BlockerRoll", bottom = 8, top = 24,
    -- Left out once the runner has rolled under it, where it would come between her and the camera.
    drawn_with = material.passed(),
    passes = { { "RollPass", "RollBarrier", 0.6, 8 } },
    look = function(style)
      return {
        striped_board(track.WIDTH - 1, 5, 5, { 0, 11.5, 0 }, style.stripes),
        shapes.box {
          size = { track.WIDTH - 1, 8.6, track.BARRIER_DEPTH - 0.4 }, bevel = 0.6, at = { 0, 18.9, 0 },
          color = style.board, top = style.board_top,
        },
        shapes.group {
          mirror = "z",
          shapes.extrusion {
            outline = { { -3.4, -2.6 }, { 3.4, -2.6 }, { 0, 2.6 } }, depth = 0.4, bevel = 0.1,
            at = { 0, 18.9, -track.BARRIER_DEPTH / 2 }, turn = { 0, 0, 180 }, color = style.frame,
          },
        },
        shapes.group { mirror = "x", post(8, 0.6, 23.6, style.metal) },
      }
    end,
  },
  -- A bar at head height: jump it or roll under it. Just behind a runner who rolled under it, it stands in the line
  -- from the camera to her, so it too is left out once she is past.
  standard = {
    name = "BarrierStandard", tag = "HitBarrierStandard", body = "blocker_standard", blocker = "BlockerStandard",
    bottom = 8, top = 13,
    drawn_with = material.passed(),
    passes = { { "RollPass", "RollBarrier", 0.6, 8 }, { "JumpPass", "JumpBarrier", 13, 40 } },
    look = function(style)
      return {
        striped_board(track.WIDTH - 1, 4.4, 6, { 0, 10.5, 0 }, style.stripes),
        shapes.group {
          mirror = "x",
          post(7.8, 0.6, 13, style.post),
          shapes.sphere { radius = 1, sides = 8, at = { 7.8, 13.6, 0 }, color = style.lamp, glows = true },
          shapes.box { size = { 3, 1, 4 }, bevel = 0.4, at = { 7.8, 1.1, 0 }, color = style.metal },
        },
      }
    end,
  },
}

-- A barrier of one kind, across a lane, at the z of its middle.
function track.barrier_piece(kind)
  local barrier = BARRIERS[kind] or error("There is no barrier '" .. tostring(kind) .. "'.")
  local passes = {}
  for index, pass in ipairs(barrier.passes) do
    passes[index] = trigger(table.unpack(pass))
  end
  return object(barrier.name) {
    removable(),
    BlockerObstacle { _blockerTypes = { barrier.blocker } },
    mesh({ ground = track.GROUND, barrier.look(track.BARRIER_STYLE) }, barrier.drawn_with),
    body(barrier.tag, "Hit", { track.WIDTH, barrier.top - barrier.bottom, track.BARRIER_DEPTH },
      { 0, (barrier.top + barrier.bottom) / 2, 0 }, barrier.body),
    passes,
    shadows.under { width = track.WIDTH, depth = track.BARRIER_DEPTH + 1 },
  }
end

-- { lane, z, kind = "jump", "roll" or "standard" }
function track.barrier(options)
  assert(LANES[options.lane], "A barrier needs a lane: LEFT, MID or RIGHT.")
  local barrier = BARRIERS[options.kind] or error("There is no barrier '" .. tostring(options.kind) .. "'.")
  local piece = themed("Track/Obstacles/" .. barrier.name, { at = { options.lane, 0, options.z or 0 } })
  reaches[piece] = track.BARRIER_DEPTH / 2
  return piece
end

-- A barrier's look: its mesh alone, for a kind, in a style of `track.BARRIER_STYLE`'s colours.
function track.barrier_look(name, kind, style)
  local barrier = BARRIERS[kind] or error("There is no barrier '" .. tostring(kind) .. "'.")
  return object(name) {
    mesh({ ground = track.GROUND, barrier.look(style or track.BARRIER_STYLE) }, barrier.drawn_with),
    PreloadSetting { _preloadAmount = track.LOOK_COPIES.barrier },
  }
end

-- The generic looks, by path: one for each car template and each kind of barrier. A theme maps these to its own.
function track.looks()
  local made = {}
  for livery, template in pairs(TRAIN_TEMPLATES) do
    made[look_path(template)] = track.car_look(template:match("[^/]+$"), livery)
  end
  for kind, barrier in pairs(BARRIERS) do
    made[track.LOOKS .. barrier.name] = track.barrier_look(barrier.name, kind)
  end
  return made
end

-- Small hazards ------------------------------------------------------------------------------------------------------

-- A runner that goes through one of these stumbles, and a second stumble soon after is the end of the run. They are
-- triggers on the "Hit" layer, so nothing blocks the runner's controller; the trigger's name is what missions count.
local function stumble_volume(name, width, height, depth, z)
  return object(name) {
    tag = "Stumble", layer = "Hit",
    BoxCollider { isTrigger = true, size = { width, height, depth }, centre = { 0, track.GROUND + height / 2, z or 0 } },
  }
end

local function leaf_ball(radius, at, color)
  return shapes.sphere { radius = radius, sides = 8, at = at, color = color, top = palette.lighter(color, 0.2) }
end

local function bush_look(at, colors)
  return shapes.group {
    at = at,
    leaf_ball(4.2, { 0, 3.4, 0 }, colors[1]),
    leaf_ball(3.4, { -3.6, 2.6, 0.8 }, colors[2]),
    leaf_ball(3.2, { 3.5, 2.6, -0.6 }, colors[2]),
    leaf_ball(2.6, { 1, 5.8, 0.4 }, colors[1]),
  }
end

local function flowers(at, color)
  local parts = {}
  for index, spot in ipairs { { -3, 5, 2.6 }, { 2.2, 6.8, 1.8 }, { 4.4, 3.6, 2.4 }, { -1, 7.2, -1.6 }, { -4.6, 3, -1 } } do
    parts[index] = shapes.sphere { radius = 0.8, sides = 6, at = spot, color = color, glows = true }
  end
  return shapes.group { at = at, parts }
end

local function powerbox_look(at)
  return shapes.group {
    at = at,
    shapes.box { size = { 6, 8, 4 }, bevel = 0.6, at = { 0, 4, 0 }, color = palette.smoke, top = palette.chrome },
    shapes.box { size = { 6.6, 0.8, 4.6 }, bevel = 0.3, at = { 0, 8.2, 0 }, color = palette.slate },
    -- A warning flash on its door.
    shapes.extrusion {
      outline = { { -0.6, 1.6 }, { 0.8, 0.2 }, { 0, 0.2 }, { 0.6, -1.6 }, { -0.8, -0.1 }, { 0, -0.1 } },
      depth = 0.3, at = { 0, 4.6, -2.1 }, color = palette.sun, glows = true,
    },
  }
end

local BASIC = {
  Bush = {
    look = function() return bush_look({ 0, 0, 0 }, { palette.grass, palette.spring }) end,
    volumes = { { "bush", 12, 7, 8 } },
    shadow = { width = 12, depth = 7 },
  },
  BushMix = {
    look = function()
      return {
        bush_look({ -2.5, 0, 0 }, { palette.christi, palette.grass }),
        bush_look({ 3, 0, 1 }, { palette.spring, palette.lime }),
        flowers({ 0, 0, 0 }, palette.bubblegum),
      }
    end,
    volumes = { { "bush", 14, 7, 9 } },
    shadow = { width = 15, depth = 8 },
  },
  BushAndPowerbox = {
    look = function() return { bush_look({ -3, 0, 0 }, { palette.grass, palette.spring }), powerbox_look({ 4.5, 0, 0 }) } end,
    volumes = { { "bush", 8, 7, 8, -4 }, { "powerbox", 6, 8, 5, 4.5 } },
    shadow = { width = 15, depth = 7 },
  },
  LightSignal = {
    look = function()
      -- A dwarf signal at the rail's side: a squat housing with two lamps, facing the runner.
      return {
        shapes.box { size = { 5, 1, 4 }, bevel = 0.3, at = { 0, 0.5, 0 }, color = palette.iron },
        shapes.box { size = { 1.4, 3, 1.4 }, bevel = 0.3, at = { 0, 2.5, 0 }, color = palette.rock },
        shapes.box {
          size = { 6, 4.4, 3 }, bevel = 1.2, at = { 0, 6, 0 }, color = palette.stroking, top = palette.iron,
        },
        shapes.group {
          mirror = "x",
          shapes.cylinder {
            radius = 1.1, height = 0.6, sides = 8, turn = { 90, 0, 0 }, at = { 1.5, 6.2, -1.6 },
            color = palette.ruby, glows = true,
          },
        },
        shapes.cylinder {
          radius = 0.8, height = 0.6, sides = 8, turn = { 90, 0, 0 }, at = { 0, 4.6, -1.6 }, color = palette.glow,
          glows = true,
        },
      }
    end,
    volumes = { { "lightSignal", 9, 8, 4 } },
    shadow = { width = 6, depth = 4, rim = 2 },
  },
}

-- A small hazard across its lane's middle, at the z of its middle: "Bush", "BushMix", "BushAndPowerbox" or "LightSignal".
function track.basic_piece(kind)
  local basic = BASIC[kind] or error("There is no small hazard '" .. tostring(kind) .. "'.")
  local volumes = {}
  for index, volume in ipairs(basic.volumes) do
    local name, width, height, depth, x = table.unpack(volume)
    volumes[index] = object(name .. "Volume") { at = { x or 0, 0, 0 }, stumble_volume(name, width, height, depth) }
  end
  return object(kind) {
    removable(),
    BasicObstacle { _obstacleType = kind, _withCoins = false },
    mesh { ground = track.GROUND, shapes.group { at = { 0, track.GROUND, 0 }, basic.look() } },
    volumes,
    shadows.under(basic.shadow),
  }
end

-- { lane, z, kind = "Bush" }
function track.basic(options)
  assert(LANES[options.lane], "A hazard needs a lane: LEFT, MID or RIGHT.")
  local kind = options.kind or "Bush"
  assert(BASIC[kind], "There is no small hazard '" .. tostring(kind) .. "'.")
  local piece = use("Track/Obstacles/" .. kind) { at = { options.lane, 0, options.z or 0 } }
  reaches[piece] = 5
  return piece
end

-- Lane blockers -------------------------------------------------------------------------------------------------------

-- Solid pieces that close a whole lane, too high to jump: the runner has to move out of the way.
track.PILLAR_DEPTH = 8
track.BLOCKER_DEPTH = 4
track.BLOCKER_HEIGHT = 24 -- Above a jump (20), so that only a lane change passes it.
track.GATE_DEPTH = 3
track.GATE_HEIGHT = 74 -- Up to the gateway's lintel: lower, and a high jump clears it only to be caught under the lintel.
track.PLATFORM_HEIGHT = 9.4 -- Its top, at 10, is above what a runner trips over: running into its end is a crash.

-- A column of the viaduct that stands in the lane, from z = 0, up to the underside of the viaduct's deck.
track.PILLAR_TOP = 76

-- Left out from the ground up while a flight climbs past it.
local PILLAR_MATERIAL = material.structure()
local PILLAR_SHADOW = material.cleared_shadow { queue = 2450 }

function track.pillar_piece()
  local height = track.PILLAR_TOP - track.GROUND
  return object "Pillar" {
    removable(),
    mesh({
      ground = track.GROUND,
      shapes.group {
        at = { 0, track.GROUND, track.PILLAR_DEPTH / 2 },
        shapes.box { size = { 16, 3, 10 }, bevel = 0.8, at = { 0, 1.5, 0 }, color = palette.slate, top = palette.smoke },
        shapes.cylinder {
          radius = 6, height = height - 8, sides = 10, at = { 0, height / 2, 0 }, color = palette.desert,
          top = palette.sand,
        },
        -- Hazard banding at the runner's height says "solid" from afar.
        shapes.cylinder { radius = 6.2, height = 2.4, sides = 10, at = { 0, 9, 0 }, color = palette.sun },
        shapes.cylinder { radius = 6.2, height = 2.4, sides = 10, at = { 0, 14, 0 }, color = palette.stroking },
        shapes.box {
          size = { 16, 4, 12 }, bevel = 1, at = { 0, height - 2, 0 }, color = palette.sand, top = palette.cream,
        },
      },
    }, PILLAR_MATERIAL),
    body("HitPillar", "Hit", { track.WIDTH, height, track.PILLAR_DEPTH },
      { 0, track.GROUND + height / 2, track.PILLAR_DEPTH / 2 }, "pillar"),
    shadows.under { width = 16, depth = 10, z = track.PILLAR_DEPTH / 2, material = PILLAR_SHADOW },
  }
end

-- A buffer stop that closes a siding, from z = 0.
function track.blocker_piece()
  local height = track.BLOCKER_HEIGHT
  return object "Blocker" {
    removable(),
    mesh {
      ground = track.GROUND,
      shapes.group {
        at = { 0, track.GROUND, track.BLOCKER_DEPTH / 2 },
        shapes.box { size = { 15, 4, 4 }, bevel = 0.8, at = { 0, 2, 0.5 }, color = palette.iron },
        shapes.box {
          size = { track.WIDTH - 1, height - 8, 2.4 }, bevel = 0.8, at = { 0, (height + 4) / 2 + 1, 0.6 },
          color = palette.fox, top = palette.orange,
        },
        striped_board(track.WIDTH - 2, 5, 6, { 0, height - 3, -0.8 }),
        -- Two buffers at the runner's chest, as on a real stop.
        shapes.group {
          mirror = "x",
          shapes.cylinder {
            radius = 1.6, height = 2.2, sides = 8, turn = { 90, 0, 0 }, at = { 5, 9, -1.6 }, color = palette.chrome,
          },
          shapes.sphere { radius = 1, sides = 8, at = { 5, height + 0.4, 0 }, color = palette.ruby, glows = true },
        },
      },
    },
    body("HitBlocker", "Hit", { track.WIDTH, height, track.BLOCKER_DEPTH },
      { 0, track.GROUND + height / 2, track.BLOCKER_DEPTH / 2 }, "bufferStop"),
    shadows.under { width = track.WIDTH, depth = track.BLOCKER_DEPTH + 1, z = track.BLOCKER_DEPTH / 2 },
  }
end

-- The two closed leaves of a gate across one lane, from z = 0.
function track.gate_piece()
  local height = track.GATE_HEIGHT
  local BAR_STEP = 9.2
  local bar = shapes.box { size = { 7.6, 1.2, 0.8 }, bevel = 0.3, color = palette.white }
  local red_bar = shapes.box { size = { 7.6, 1.2, 0.8 }, bevel = 0.3, color = palette.ruby }
  local leaf = shapes.group {
    shapes.box { size = { 1.2, height - 2, 1.2 }, bevel = 0.3, at = { -3.8, (height - 2) / 2, 0 }, color = palette.ruby },
    shapes.box { size = { 1.2, height - 2, 1.2 }, bevel = 0.3, at = { 3.8, (height - 2) / 2, 0 }, color = palette.ruby },
    shapes.row { bar, count = math.floor((height - 4) / BAR_STEP) + 1, step = { 0, BAR_STEP, 0 }, at = { 0, 3, 0 } },
    shapes.row {
      red_bar, count = math.floor((height - 10) / BAR_STEP) + 1, step = { 0, BAR_STEP, 0 }, at = { 0, 7.6, 0 },
    },
    shapes.box { size = { 7.6, 2.4, 0.9 }, bevel = 0.4, at = { 0, 10, 0 }, color = palette.sun },
  }
  return object "Gate" {
    removable(),
    mesh {
      ground = track.GROUND,
      shapes.group {
        at = { 0, track.GROUND, track.GATE_DEPTH / 2 },
        shapes.group { mirror = "x", shapes.group { at = { 4.2, 0, 0 }, leaf } },
        shapes.box { size = { track.WIDTH, 1.4, 2.4 }, bevel = 0.4, at = { 0, height - 0.7, 0 }, color = palette.iron },
        shapes.group {
          mirror = "x",
          shapes.sphere { radius = 1.1, sides = 8, at = { 4.2, height + 0.8, 0 }, color = palette.ruby, glows = true },
        },
      },
    },
    body("HitGates", "Hit", { track.WIDTH, height, track.GATE_DEPTH },
      { 0, track.GROUND + height / 2, track.GATE_DEPTH / 2 }, "gates"),
    shadows.under { width = track.WIDTH, depth = track.GATE_DEPTH, z = track.GATE_DEPTH / 2 },
  }
end

local BLOCKERS = {
  Pillar = { depth = track.PILLAR_DEPTH },
  Blocker = { depth = track.BLOCKER_DEPTH },
  Gate = { depth = track.GATE_DEPTH },
}

-- { lane, z, kind = "Pillar", "Blocker" or "Gate" }: from z on.
function track.blocker(options)
  assert(LANES[options.lane], "A blocker needs a lane: LEFT, MID or RIGHT.")
  local blocker = BLOCKERS[options.kind] or error("There is no blocker '" .. tostring(options.kind) .. "'.")
  local piece = use("Track/Obstacles/" .. options.kind) { at = { options.lane, 0, options.z or 0 } }
  reaches[piece] = blocker.depth
  return piece
end

-- Black and yellow bands across a face, facing the runner: their fronts and the thin tops that show from above, since
-- the face behind them hides the rest.
local function hazard_stripes(width, height)
  local bands, depth, parts = 6, 0.4, {}
  for index = 1, bands do
    local x = -width / 2 + (index - 0.5) * width / bands
    local color = index % 2 == 0 and palette.stroking or palette.sun
    parts[index] = shapes.group {
      at = { x, 0, 0 },
      shapes.quad { size = { width / bands, height }, at = { 0, 0, -depth / 2 }, color = color },
      shapes.quad { size = { width / bands, depth }, turn = { 90, 0, 0 }, at = { 0, height / 2, 0 }, color = color },
    }
  end
  return parts
end

-- Benches and lamps along a platform, on the side away from the track, every 60 units.
-- They pass at speed well below the camera, too small for bevels or a finely rounded lamp to show.
local function platform_furniture(length, height, side)
  local bench = shapes.group {
    shapes.box { size = { 3, 0.6, 8 }, at = { 0, 2.2, 0 }, color = palette.timber },
    shapes.box { size = { 0.6, 2.4, 8 }, at = { side * 1.4, 3.6, 0 }, color = palette.timber },
    shapes.box { size = { 2.4, 2, 0.6 }, at = { 0, 1, -3 }, color = palette.iron },
    shapes.box { size = { 2.4, 2, 0.6 }, at = { 0, 1, 3 }, color = palette.iron },
  }
  local lamp = shapes.group {
    shapes.cylinder { radius = 0.4, height = 14, sides = 6, at = { 0, 7, 0 }, color = palette.iron },
    shapes.sphere { radius = 1.2, sides = 6, at = { 0, 14.4, 0 }, color = palette.glow, glows = true },
  }
  local count = math.max(1, math.floor(length / 60))
  return shapes.group {
    at = { side * 6, track.GROUND + height, 30 },
    shapes.row { bench, count = count, step = { 0, 0, 60 } },
    shapes.row { lamp, count = count, step = { 0, 0, 60 }, at = { side * 1.5, 0, 20 } },
  }
end

-- A station platform along a lane, from z for `length`: { lane, z, length }. Only its far end is clear: a runner in
-- its lane has left before it, or jumped onto it.
function track.platform(options)
  assert(LANES[options.lane], "A platform needs a lane: LEFT, MID or RIGHT.")
  local length, height = options.length, track.PLATFORM_HEIGHT
  local edge = options.lane < 0 and 1 or -1 -- Towards the middle lane.
  local piece = object(options.name or "Platform") {
    at = { options.lane, 0, options.z or 0 },
    removable(),
    mesh {
      ground = track.GROUND,
      shapes.group {
        at = { 0, track.GROUND, length / 2 },
        shapes.box {
          size = { track.WIDTH + 2, height - 1, length }, bevel = 0.6, at = { 0, (height - 1) / 2, 0 },
          color = palette.slate, top = palette.smoke, cut = { 0, 0, 30 },
        },
        shapes.box {
          size = { track.WIDTH + 2.4, 1, length + 0.4 }, bevel = 0.3, at = { 0, height - 0.5, 0 },
          color = palette.chrome, cut = { 0, 0, 30 },
        },
        -- The yellow line along the edge that faces the track.
        shapes.box { size = { 1.4, 0.2, length }, at = { edge * 7.4, height + 0.05, 0 }, color = palette.sun },
        -- The ramp down at its far end.
        shapes.box {
          size = { track.WIDTH, 0.8, 10 }, at = { 0, height / 2 - 0.4, length / 2 + 4.4 }, turn = { 60, 0, 0 },
          color = palette.rock,
        },
        -- The end that the runner meets says "solid" in warning stripes.
        shapes.group { at = { 0, height / 2 - 0.5, -length / 2 - 0.4 }, hazard_stripes(track.WIDTH + 1, height - 2) },
      },
      platform_furniture(length, height, -edge),
    },
    body("HitStationPlatform", "Hit", { track.WIDTH, height, length },
      { 0, track.GROUND + height / 2, length / 2 }, "stationPlatform"),
    shadows.under { width = track.WIDTH + 2, depth = length, z = length / 2 },
  }
  reaches[piece] = length
  return piece
end

-- What a chunk says about the scenery that it needs around its own obstacles: { z, blocks, kind = "Station",
-- "Pillars", "Gates" or "Epic", lanes = the lanes that it closes }. The scenery is forced over those blocks. The
-- river crossing stands in no lane, so it forces its scenery without an obstacle; it takes at least 12 blocks, its
-- bank, one span and the far bank, and fewer are raised to that.
local SCENERY_OBSTACLES = {
  Station = { obstacle = "Station", lanes = "Sides", length = "Short" },
  Pillars = { obstacle = "Pillar", lanes = "None", length = "Standard" },
  Gates = { obstacle = "Gates", lanes = "None", length = "Extended" },
  Epic = {},
}

function track.scenery(options)
  local kind = SCENERY_OBSTACLES[options.kind] or error("There is no scenery obstacle '" .. tostring(options.kind) .. "'.")
  assert((options.z or 0) % track.BLOCK == 0, "Scenery starts on a block's edge.")
  local piece = object(options.name or options.kind) {
    at = { 0, 0, options.z or 0 },
    Environment { _environmentKind = { _type = options.kind }, _blockCount = options.blocks },
    kind.obstacle and EnvironmentObstacle {
      _obstacleType = kind.obstacle, _blockedLanes = { options.lanes or kind.lanes }, _obstacleLength = kind.length,
      _environmentConstraint = { Type = { options.kind }, SideDensity = "Default", SegmentLength = kind.length },
    },
  }
  reaches[piece] = options.blocks * track.BLOCK
  return piece
end

-- Coins ---------------------------------------------------------------------------------------------------------------

function track.coin_piece()
  return object "Coin" {
    layer = "Coin",
    TrackObject {},
    -- Left out, with its halo, once the runner has come to it in her lane, unless she is still to take it: the coins
    -- of an arc that she ran under rather than jumped, or crashed beneath, hang between her and the camera, each as big
    -- as she is.
    MeshRenderer {
      materials = { material.picked() },
      mesh = shapes.mesh {
        sun = 0.6,
        shapes.extrusion {
          -- No bevel: at its size it is lost at speed, and dozens of coins are in view at once.
          outline = shapes.arc(0, 0, 2.6, 0, 330, 11), depth = 0.8, color = palette.sun, glows = true,
        },
        shapes.extrusion { outline = shapes.star(5, 1.4, 0.6), depth = 1, color = palette.yolk, glows = true },
      },
    },
    SphereCollider { isTrigger = true, radius = 2.6 },
    -- Through the coin's middle, turning with it: the coin's faces hide its inner part from either side.
    pickups.halo(4.6),
  }
end

-- Lines that drift into another lane, which a mirror would tear from their far end: it moves only the line's start.
local crosses_lanes = setmetatable({}, { __mode = "k" })

-- A line of coins along a lane: { lane, z, count = 5, height = track.GROUND, to_lane = lane, to_height = height }.
-- With `to_lane` the line drifts across into that lane, to lead the runner round what is ahead; with `to_height` it
-- climbs, up a ramp onto the roofs.
function track.coins(options)
  assert(LANES[options.lane], "Coins need a lane: LEFT, MID or RIGHT.")
  local to_lane = options.to_lane or options.lane
  assert(LANES[to_lane], "Coins lead to a lane: LEFT, MID or RIGHT.")
  local count, height = options.count or 5, (options.height or track.GROUND) + COIN_LIFT
  local rise = (options.to_height or options.height or track.GROUND) + COIN_LIFT - height
  -- The coin manager lays a coin every 30 units along the line, as many as fit.
  local length = (count - 1) * COIN_STEP
  local line = use "Prefabs/Coins/Line" {
    name = options.name or "Coins", at = { options.lane, height, options.z or 0 },
    edit "End" { at = { to_lane - options.lane, rise, length } },
  }
  reaches[line] = length
  crosses_lanes[line] = to_lane ~= options.lane or nil
  return line
end

-- Coins over a jump: { lane, over, height = track.GROUND }. The arc takes off half a slow jump before the obstacle at
-- `over`, so that its top stands over it at the slowest speed; faster, it stretches from the same take-off and a
-- runner who follows it still clears a jump barrier.
local ARC_LENGTH = 98.4 -- A normal jump at the slowest speed, as the arc's template is drawn.

function track.coin_arc(options)
  assert(LANES[options.lane], "Coins need a lane: LEFT, MID or RIGHT.")
  assert(options.over, "A coin arc goes over something: give its z as 'over'.")
  local arc = use "Prefabs/Coins/JumpArc" {
    name = options.name or "CoinArc",
    at = { options.lane, (options.height or track.GROUND) + COIN_LIFT, options.over - ARC_LENGTH / 2 },
  }
  reaches[arc] = ARC_LENGTH
  return arc
end

-- Pickups -------------------------------------------------------------------------------------------------------------

-- A place where a pickup may appear: { lane, z, height = track.GROUND, difficulty = "Easy" }. What appears, if
-- anything, is the pickup manager's choice. A height above the ground is a train's roof.
function track.pickup(options)
  assert(LANES[options.lane], "A pickup needs a lane: LEFT, MID or RIGHT.")
  local height = options.height or track.GROUND
  local piece = pickups.spawn_point {
    name = options.name or "Pickup",
    height = height > track.GROUND and "OnTrain" or "OnGround",
    difficulty = options.difficulty,
  }
  piece { at = { options.lane, height + pickups.LIFT, options.z or 0 } }
  return piece
end

-- The tutorial ---------------------------------------------------------------------------------------------------------

-- Where a crash on the tutorial track takes the runner back to: a trigger across the whole track at z.
function track.checkpoint(options)
  local piece = object(options.name or "Checkpoint") {
    at = { MID, 0, options.z or 0 },
    layer = "TutorialTrigger",
    BoxCollider { isTrigger = true, size = { 60, 40, 2 }, centre = { 0, 20, 0 } },
    CharacterCollisionTrigger {},
    CheckpointTrigger {},
  }
  reaches[piece] = 1
  return piece
end

-- A lesson of the tutorial: a trigger across the whole track from z to z + `length` (default 20), which teaches when
-- the runner leaves it at the far end. { z, length, arrow = "right" | "left" | "up" | "down", text = "FreshMoves" |
-- "YouRock", hint = true (points at the hoverboard button), allow_board = true, last = true (ends the tutorial) }.
local ARROW_ROLL = { up = 0, left = 90, down = 180, right = -90 } -- Degrees about the camera's forward axis.

function track.lesson(options)
  local length = options.length or 20
  local action = options.arrow and "ShowArrow" or options.hint and "ShowHoverboardClickAnimation" or "ShowText"
  assert(not options.arrow or ARROW_ROLL[options.arrow], "An arrow points up, down, left or right.")
  local piece = object(options.name or "Lesson") {
    at = { MID, 0, options.z or 0 },
    layer = "TutorialTrigger",
    BoxCollider { isTrigger = true, size = { 60, 40, length }, centre = { 0, 20, length / 2 } },
    TutorialEvent {
      _tutorialAction = action,
      tutorialText = options.text or "None",
      direction = ARROW_ROLL[options.arrow] or 0,
      time = options.time or 1,
      endTutorial = options.last or false,
      allowHoverboard = options.allow_board or false,
    },
  }
  reaches[piece] = length
  return piece
end

-- The arrow that the lessons sweep across the view, which waits hidden under the main camera. It points along its own
-- up, and faces the camera once a lesson has turned it.
function track.tutorial_arrow()
  local outline = { { 0, 2.2 }, { -1.8, 0.3 }, { -0.7, 0.3 }, { -0.7, -2 }, { 0.7, -2 }, { 0.7, 0.3 }, { 1.8, 0.3 } }
  return object "arrow" {
    active = false,
    MeshRenderer {
      materials = { material.solid() },
      mesh = shapes.mesh {
        sun = 0,
        shapes.extrusion { outline = outline, depth = 0.4, bevel = 0.1, at = { 0, 0, 0.2 }, color = palette.sun,
          glows = true },
        -- A rim behind it keeps it readable against sunny track.
        shapes.extrusion { outline = outline, depth = 0.3, scale = { 1.2, 1.15, 1 }, at = { 0, 0, -0.1 },
          color = palette.dutch, glows = true },
      },
    },
  }
end

-- Variants ------------------------------------------------------------------------------------------------------------

local function furthest(pieces)
  local reach = 0
  for _, piece in ipairs(pieces) do
    local z = piece.at and piece.at[3] or 0
    assert(not piece.at or LANES[piece.at[1]], piece.name .. " stands off the lanes.")
    reach = math.max(reach, z + (reaches[piece] or 0))
  end
  return reach
end

-- Pieces that swap sides at random each time their chunk comes into play: left becomes right.
function track.mirrored(pieces, name)
  for _, piece in ipairs(pieces) do
    assert(not crosses_lanes[piece], piece.name .. " changes lanes, which a mirror can't follow: use track.either_side.")
  end
  local group = object(name or "Mirrored") { TrackObject {}, Mirror {}, pieces }
  reaches[group] = furthest(pieces)
  return group
end

-- One of several layouts, chosen at random each time the chunk comes into play: { { pieces }, { pieces }, ... }.
function track.choice(layouts, name)
  local group = object(name or "Choice") { Randomizer {} }
  local reach = 0
  for index, pieces in ipairs(layouts) do
    group { object("Layout" .. index) { pieces } }
    reach = math.max(reach, furthest(pieces))
  end
  reaches[group] = reach
  return group
end

-- A layout or its mirror image, one of them each time the chunk comes into play: `build(near, far)` lays it out with
-- one side lane as `near` and the other as `far`. Unlike `track.mirrored`, its coins may drift across the lanes.
function track.either_side(build, name)
  return track.choice({ build(LEFT, RIGHT), build(RIGHT, LEFT) }, name or "EitherSide")
end

-- Chunks --------------------------------------------------------------------------------------------------------------

-- A chunk of `blocks` blocks of 90, an even number: { blocks, repeatable = true, kinds = { "Station", ... } }.
function track.chunk(name, options, pieces)
  local blocks = options.blocks or 2
  assert(blocks >= 2 and blocks % 2 == 0, "A chunk is an even number of blocks, at least two.")
  local length = blocks * track.BLOCK
  for _, piece in ipairs(pieces) do
    local z = piece.at and piece.at[3] or 0
    assert(z >= 0 and z + (reaches[piece] or 0) <= length,
      ("%s at z = %g runs past the chunk's end at %g."):format(piece.name, z, length))
    assert(not piece.at or LANES[piece.at[1]], piece.name .. " stands off the lanes.")
  end
  local kinds = {}
  for index, kind in ipairs(options.kinds or {}) do
    kinds[index] = { _type = kind }
  end
  return object(name) {
    RouteChunk {
      _blockCount = blocks,
      _isRepeatableInSections = options.repeatable ~= false,
      _limitedAllowedEnvironmentKinds = kinds,
      _reportedName = name,
    },
    pieces,
  }
end

-- A chunk's build worker runs its selectors in this order, which must put every parent before its children.
derive(RouteChunk, function(chunk, owner)
  chunk._selectors = owner:all(Selector)
end)

-- Sections ------------------------------------------------------------------------------------------------------------

track.SECTION_GRAIN = 180 -- A section's length is a whole number of these, so that flights can end on its edges.

local function chunk_length(path)
  local chunk = use(path):get(RouteChunk) or error(path .. " is no chunk.")
  return (chunk._blockCount or 2) * track.BLOCK
end

-- A pool of chunks, from a list of paths or of { path, weight }, and the one length that all of them have.
local function chunk_pool(section, role, entries)
  local weighted, length = {}, nil
  for index, entry in ipairs(entries or {}) do
    local path, weight = entry, 1
    if type(entry) == "table" then
      path, weight = entry[1], entry[2] or 1
    end
    local own = chunk_length(path)
    assert(length == nil or own == length,
      ("%s: its %s chunks differ in length (%s is %d, others %d): a section must have one length."):format(
        section, role, path, own, length or 0))
    length = own
    weighted[index] = { Weight = weight, Prefab = path }
  end
  return { _weightedPrefabs = weighted }, length or 0, #weighted > 0
end

-- A section of the track: one start chunk, `count` middle chunks and one end chunk, each drawn from its pool.
--     { start = { paths }, mid = { paths or { path, weight } }, count = 1, finish = { paths },
--       between = 1, after = 0, from = 0, to = nil, kinds = { ... }, forced = { ... }, not_after = { sections } }
-- Every chunk of a pool has the same length, so that the section has one true length, a multiple of 180: flights and
-- the jetpack's landing plan with it. `from` and `to` limit where on the route it may begin; `between` is how many
-- other sections come before it may come again, `after` how far beyond its last end.
function track.section(name, options)
  local count = options.count or 1
  local start, start_length, has_start = chunk_pool(name, "start", options.start)
  local mid, mid_length, has_mid = chunk_pool(name, "middle", options.mid)
  local finish, finish_length, has_finish = chunk_pool(name, "end", options.finish)
  assert(has_start or has_mid or has_finish, name .. " has no chunks.")
  local length = start_length + (has_mid and count * mid_length or 0) + finish_length
  assert(length % track.SECTION_GRAIN == 0,
    ("%s is %d long, not a multiple of %d."):format(name, length, track.SECTION_GRAIN))
  local function kinds(list)
    local result = {}
    for index, kind in ipairs(list or {}) do
      result[index] = type(kind) == "table" and kind or { _type = kind }
    end
    return result
  end
  return object(name) {
    RouteSection {
      _zMinimum = options.from or 0,
      _zMaximumActive = options.to ~= nil,
      _zMaximum = options.to or 0,
      _lengthMin = length,
      _lengthMax = length,
      _middleChunkCountLimited = true,
      _middleChunkCountMin = count,
      _middleChunkCountMax = count,
      _startChunks = start,
      _midChunks = mid,
      _endChunks = finish,
      _repeatConfiguration = {
        _sectionsBetweenRepeats = options.between or 1,
        _distanceBetweenRepeats = options.after or 0,
        _doNotSpawnAfter = options.not_after or {},
      },
      _limitedAllowedEnvironmentKinds = kinds(options.kinds),
      _forcedEnvironmentKinds = kinds(options.forced),
    },
  }
end

-- Routes --------------------------------------------------------------------------------------------------------------

-- What a route's builder lays: { start = section, mids = { section or { section, weight } }, fallback = section,
-- tutorial = section, jetpack_end = section, scenery = { { kind, distance } }, repeat_distance = 0 }.
-- `scenery` lists the kinds of surroundings that take turns beside the track, each for about that many units.
function track.route_builder(options)
  local mids = {}
  for index, entry in ipairs(options.mids) do
    local path, weight = entry, 1
    if type(entry) == "table" then
      path, weight = entry[1], entry[2] or 1
    end
    mids[index] = { Weight = weight, Prefab = path }
  end
  local scenery = {}
  for index, row in ipairs(options.scenery or {}) do
    local kind, distance = row[1], row[2]
    assert(distance % track.SECTION_GRAIN == 0, "A stretch of scenery is a multiple of 180 long.")
    scenery[index] = { EnvironmentKind = kind, RepeatDistance = distance }
  end
  return {
    _routeHeight = "Pos0",
    _startSectionPrefabs = { { TransitionRouteType = "None", Section = options.start } },
    _midSectionPrefabs = { _weightedPrefabs = mids },
    _minDistanceBetweenSectionRepeats = options.repeat_distance or 0,
    _fallbackSection = options.fallback,
    _tutorialSection = options.tutorial or false,
    _jetpackEndSection = options.jetpack_end or false,
    _environmentRepeatSettings = scenery,
  }
end

return track
