-- The pieces of the track: trains, ramps, barriers and coins, and the chunk that holds them.
--
--     return track.chunk("Depot_TwoTrains", { blocks = 4 }, {
--       track.train { lane = LEFT, z = 30, cars = 3, ramp = true },
--       track.barrier { lane = MID, z = 200, kind = "roll" },
--       track.coins { lane = LEFT, z = 100, count = 8, height = track.ROOF },
--     })
--
-- A chunk runs from z = 0 to its length, with the runner heading towards +z. Each piece stands on its lane at the z
-- where it begins; a piece must end inside its chunk.
--
-- Colliders follow the runner's rules. An obstacle's body is a solid on the "Hit" layer, 17 wide, so that it blocks the
-- runner's controller as well as touching its trigger, and its tag tells what it is. A barrier's pass volumes are
-- triggers on the "Default" layer, above or below the body, where the runner goes to get by. What a revive must clear
-- carries `SnapObject`, and everything that a chunk switches on and off carries `TrackObject`.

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

local function body(tag, layer, size, centre)
  return object "Body" { tag = tag, layer = layer, BoxCollider { size = size, centre = centre } }
end

-- Whatever a piece of several parts merges, by `combined`, draws with one call.
local function mesh(parts)
  return { MeshRenderer { materials = { material.solid() }, mesh = shapes.mesh(parts) }, CombineableMesh {} }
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
}

local function bogie(z)
  -- An octagon is round enough under the body, at a quarter of a lathe's cost.
  local wheel = shapes.extrusion {
    outline = shapes.arc(0, 0, 2.2, 0, 315, 7), depth = 1.2, turn = { 0, 90, 0 }, color = palette.stroking,
  }
  return shapes.group {
    at = { 0, 0, z },
    shapes.box { size = { 12, 1.8, 14 }, bevel = 0.6, at = { 0, 3.4, 0 }, color = palette.iron },
    shapes.group { mirror = "x", shapes.row { wheel, count = 2, step = { 0, 0, 8 }, at = { 6.2, 2.8, -4 } } },
  }
end

-- A car's ends are alike; this is the one at z = 0. Both this and the sides are drawn about the car's middle.
local function car_end(livery)
  local half = track.CAR_LENGTH / 2
  return shapes.group {
    mirror = "z",
    shapes.box {
      size = { 11, 7, 0.6 }, bevel = 0.3, at = { 0, 19.5, 0.8 - half }, color = palette.smurf, top = palette.cloud,
    },
    shapes.group {
      mirror = "x",
      shapes.sphere { radius = 1.2, sides = 8, at = { 5.5, 9, 0.9 - half }, color = palette.glow, glows = true },
    },
    shapes.box { size = { 3, 2.4, 2 }, bevel = 0.4, at = { 0, 5.5, 0.6 - half }, color = palette.stroking },
    shapes.box { size = { 15, 1.4, 0.8 }, bevel = 0.3, at = { 0, 7, 1 - half }, color = livery.trim },
  }
end

local function car_side(livery)
  local window = shapes.box { size = { 0.6, 6.5, 8 }, bevel = 0.3, color = palette.smurf, top = palette.cloud }
  local door = shapes.group {
    shapes.box { size = { 0.5, 15, 7 }, at = { 0, 12.5, 0 }, color = livery.trim },
    shapes.box { size = { 0.7, 5, 4.6 }, at = { 0, 16.5, 0 }, color = palette.smurf, top = palette.cloud },
  }
  return shapes.group {
    mirror = "x",
    shapes.group { at = { 8.5, 0, 0 }, shapes.row { door, count = 2, step = { 0, 0, 24 }, at = { 0, 0, -12 } } },
    shapes.group { at = { 8.5, 17.5, 0 }, shapes.row { window, count = 3, step = { 0, 0, 23 }, at = { 0, 0, -23 } } },
  }
end

-- One parked car, from z = 0 to 60. Its roof is solid ground for the runner.
function track.car(options)
  options = options or {}
  local livery = LIVERIES[options.livery or "red"] or error("There is no livery '" .. tostring(options.livery) .. "'.")
  local length, bottom = track.CAR_LENGTH, track.GROUND
  local shell = length - 2 -- A gap between cars, where they couple.
  return object(options.name or "Train") {
    removable(),
    mesh {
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
          outline = shapes.rounded_rectangle(track.WIDTH - 0.6, 6, 2.8, 3), depth = shell - 1, bevel = 0.6,
          at = { 0, track.CAR_HEIGHT - 3, 0 }, color = palette.chrome, top = palette.white,
        },
        shapes.box {
          size = { 6, 1.4, 10 }, bevel = 0.5, at = { 0, track.CAR_HEIGHT + 0.2, -8 }, color = palette.slate,
        },
        car_side(livery),
        car_end(livery),
      },
    },
    body(options.tag or "HitTrain", "Hit", { track.WIDTH, track.CAR_HEIGHT, length },
      { 0, bottom + track.CAR_HEIGHT / 2, length / 2 }),
  }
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
      size = { 1.6, height, 1.6 }, bevel = 0.4, at = { 0, height / 2, z }, color = palette.rock,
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
            shapes.box { size = { 1, 2.2, span }, bevel = 0.4, at = { 8.2, 1, 0 }, color = palette.fox },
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
    object "Body" {
      at = middle, turn = { -slope, 0, 0 },
      tag = "HitTrainRamp", layer = "Ramp",
      BoxCollider { size = { track.WIDTH, deck, span } },
    },
  }
end

-- The templates of parked cars, by livery.
local TRAIN_TEMPLATES = { red = "Track/Obstacles/Train", blue = "Track/Obstacles/TrainBlue" }

local function train_template(livery)
  return TRAIN_TEMPLATES[livery or "red"] or error("There is no livery '" .. tostring(livery) .. "'.")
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
    train { part(source, { name = "Car" .. car, at = { 0, 0, offset } }) }
    offset = offset + track.CAR_LENGTH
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
      use(train_template(options.livery)) {
        name = "Car" .. car, at = { 0, 0, (car - 1) * track.CAR_LENGTH },
        remove "Body", remove(TrackObject), remove(SnapObject), remove(CombineableMesh),
      },
    }
  end
  local train = object(options.name or "MovingTrain") {
    at = { options.lane, 0, options.z or 0 },
    tag = "HitMovingTrain", layer = "Hit",
    model,
    removable(),
    BoxCollider { size = { track.WIDTH, track.CAR_HEIGHT, length } },
    MovingTrain { speed = options.speed or 1, trainCount = cars },
  }
  reaches[train] = length / (1 + (options.speed or 1))
  return train
end

-- Barriers ------------------------------------------------------------------------------------------------------------

local STRIPES = { palette.ruby, palette.white }

local function striped_board(width, height, stripes, at)
  local parts = {}
  for index = 1, stripes do
    local x = -width / 2 + (index - 0.5) * width / stripes
    parts[index] = shapes.box {
      size = { width / stripes, height, track.BARRIER_DEPTH - 0.6 }, at = { x, 0, 0 },
      color = STRIPES[index % 2 + 1],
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
    name = "BarrierJump", tag = "HitBarrierJump", bottom = 0.6, top = 12,
    passes = { { "JumpPass", "JumpBarrier", 12, 40 } },
    look = function()
      return {
        striped_board(track.WIDTH - 1, 5, 5, { 0, 8.8, 0 }),
        shapes.box { size = { track.WIDTH - 3, 1, 1 }, bevel = 0.3, at = { 0, 4, 0 }, color = palette.iron },
        shapes.group {
          mirror = "x",
          post(7.6, 0.6, 11.5),
          shapes.box { size = { 2.8, 1, 5 }, bevel = 0.4, at = { 7.6, 1.1, 0 }, color = palette.iron },
        },
      }
    end,
  },
  -- Raised: roll under it.
  roll = {
    name = "BarrierRoll", tag = "HitBarrierRoll", bottom = 8, top = 30,
    passes = { { "RollPass", "RollBarrier", 0.6, 8 } },
    look = function()
      return {
        striped_board(track.WIDTH - 1, 6, 5, { 0, 12, 0 }),
        shapes.box {
          size = { track.WIDTH - 1, 12, track.BARRIER_DEPTH - 0.4 }, bevel = 0.6, at = { 0, 22.5, 0 },
          color = palette.yolk, top = palette.sun,
        },
        shapes.group {
          mirror = "z",
          shapes.extrusion {
            outline = { { -4, -3 }, { 4, -3 }, { 0, 3 } }, depth = 0.4, bevel = 0.1,
            at = { 0, 22.5, -track.BARRIER_DEPTH / 2 }, turn = { 0, 0, 180 }, color = palette.stroking,
          },
        },
        shapes.group { mirror = "x", post(8, 0.6, 29.5, palette.iron) },
      }
    end,
  },
  -- A bar at head height: jump it or roll under it.
  standard = {
    name = "BarrierStandard", tag = "HitBarrierStandard", bottom = 8, top = 13,
    passes = { { "RollPass", "RollBarrier", 0.6, 8 }, { "JumpPass", "JumpBarrier", 13, 40 } },
    look = function()
      return {
        striped_board(track.WIDTH - 1, 4.4, 6, { 0, 10.5, 0 }),
        shapes.group {
          mirror = "x",
          post(7.8, 0.6, 13),
          shapes.sphere { radius = 1, sides = 8, at = { 7.8, 13.6, 0 }, color = palette.coral, glows = true },
          shapes.box { size = { 3, 1, 4 }, bevel = 0.4, at = { 7.8, 1.1, 0 }, color = palette.iron },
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
    mesh { ground = track.GROUND, barrier.look() },
    body(barrier.tag, "Hit", { track.WIDTH, barrier.top - barrier.bottom, track.BARRIER_DEPTH },
      { 0, (barrier.top + barrier.bottom) / 2, 0 }),
    passes,
  }
end

-- { lane, z, kind = "jump", "roll" or "standard" }
function track.barrier(options)
  assert(LANES[options.lane], "A barrier needs a lane: LEFT, MID or RIGHT.")
  local barrier = BARRIERS[options.kind] or error("There is no barrier '" .. tostring(options.kind) .. "'.")
  local piece = use("Track/Obstacles/" .. barrier.name) { at = { options.lane, 0, options.z or 0 } }
  reaches[piece] = track.BARRIER_DEPTH / 2
  return piece
end

-- Coins ---------------------------------------------------------------------------------------------------------------

function track.coin_piece()
  return object "Coin" {
    layer = "Coin",
    TrackObject {},
    MeshRenderer {
      materials = { material.solid() },
      mesh = shapes.mesh {
        sun = 0.6,
        shapes.extrusion {
          outline = shapes.arc(0, 0, 2.6, 0, 330, 11), depth = 0.8, bevel = 0.2, color = palette.sun, glows = true,
        },
        shapes.extrusion { outline = shapes.star(5, 1.4, 0.6), depth = 1, color = palette.yolk, glows = true },
      },
    },
    SphereCollider { isTrigger = true, radius = 2.6 },
  }
end

-- A line of coins along a lane: { lane, z, count = 5, height = track.GROUND }.
function track.coins(options)
  assert(LANES[options.lane], "Coins need a lane: LEFT, MID or RIGHT.")
  local count, height = options.count or 5, (options.height or track.GROUND) + COIN_LIFT
  local line = object(options.name or "Coins") { at = { options.lane, height, options.z or 0 } }
  for index = 1, count do
    line { use "Track/Obstacles/Coin" { name = "Coin" .. index, at = { 0, 0, (index - 1) * COIN_STEP } } }
  end
  reaches[line] = (count - 1) * COIN_STEP
  return line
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
