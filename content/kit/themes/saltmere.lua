-- Saltmere, the harbour town at the golden hour: gabled houses on the quay, a fish market over the track, a tunnel cut
-- through the sea cliff, a trestle across the harbour, and a sky that runs from apricot over the sea to violet above.
-- Its viaduct and gateway are the shipped track works' own, built in the town's colours.
local fillers = require "themes.saltmere.fillers"
local theme = require "themes.theme"
local lanes = require "themes.works.lanes"

local saltmere = {}

saltmere.FOLDER = "Themes/Saltmere/"

-- The sky from the horizon up, and the haze that the distance melts into: the sky's colour just over the horizon.
saltmere.SKY_BOTTOM = palette.mix(palette.peach, palette.sun, 0.45)
saltmere.SKY_TOP = palette.mix(palette.amethyst, palette.boston, 0.55)
saltmere.HAZE = palette.mix(palette.mix(palette.peach, palette.sun, 0.45), palette.cream, 0.35)

-- The town's ground under the lanes: warm ballast, dark tarred sleepers and sandy verges.
saltmere.GROUND_COLORS = {
  ballast = palette.mix(palette.rock, palette.desert, 0.3),
  sleeper = palette.mix(palette.bark, palette.stroking, 0.4),
  cinder_top = palette.mix(palette.sand, palette.desert, 0.4),
  cinder_side = palette.mix(palette.desert, palette.bark, 0.3),
  tuft = palette.avocado,
  tuft_top = palette.grape,
}

local function path(name)
  return saltmere.FOLDER .. name
end

saltmere.SKYLINES = { far = { "Far1", "Far2", "Far3" }, near = { "Near1", "Near2", "Near3" } }
saltmere.CLOUDS = { "Cloud1", "Cloud2", "Cloud3" }

-- Layers, farthest first: long pink clouds, the hills inland, and the rooftops of the old town.
local layers = {
  {
    Name = "Clouds", LayerIndex = 0, SingleObjectPrefabs = theme.paths(path "Background/", saltmere.CLOUDS),
    _speed = 0.03, _offsetFromLayerDefault = { 0, 170, 0 }, _useCommonMaterial = true,
  },
  {
    Name = "Hills", LayerIndex = 1, SkylineFillObjectPrefabs = theme.paths(path "Background/", saltmere.SKYLINES.far),
    _offsetFromLayerDefault = { 0, -330, 0 }, _useCommonMaterial = true,
  },
  {
    Name = "Rooftops", LayerIndex = 2,
    SkylineFillObjectPrefabs = theme.paths(path "Background/", saltmere.SKYLINES.near),
    _offsetFromLayerDefault = { 110, -345, 0 }, _useCommonMaterial = true,
  },
}

local fillers_of = theme.fillers_of

-- Distant scenery stands to the right, out at sea: the bend carries anything on the left out of a phone's view.
local distant = {
  {
    _name = "Headlands", _prefabs = { path "Distant/Headland" }, _environmentSide = "Right",
    _environmentKind = fillers_of("Low", "Medium"),
    _projectionSourceOffsetXMin = 320, _projectionSourceOffsetXMax = 700,
    _minDistanceFirstSpawn = 0, _minDistanceBetween = 540, _spawnProbability = 0.6,
  },
  {
    _name = "Yachts", _prefabs = { path "Distant/Yachts" }, _environmentSide = "Right",
    _environmentKind = fillers_of("Low", "Medium"),
    _projectionSourceOffsetXMin = 300, _projectionSourceOffsetXMax = 650,
    _minDistanceFirstSpawn = 500, _minDistanceBetween = 720, _spawnProbability = 0.6,
  },
  {
    _name = "Cranes", _prefabs = { path "Distant/Cranes" }, _environmentSide = "Right",
    _environmentKind = fillers_of("Medium", "High"),
    _projectionSourceOffsetXMin = 300, _projectionSourceOffsetXMax = 800,
    _minDistanceFirstSpawn = 700, _minDistanceBetween = 900, _spawnProbability = 0.6,
  },
  {
    _name = "Landmarks", _prefabs = { path "Distant/Lighthouse", path "Distant/TallShip" }, _environmentSide = "Right",
    _projectionSourceOffsetXMin = 280, _projectionSourceOffsetXMax = 650,
    _minDistanceFirstSpawn = 1200, _minDistanceBetween = 1260, _spawnProbability = 0.4,
  },
}

-- The viaduct and the gateway, in the town's colours.
saltmere.VIADUCTS = {
  Promenade = {
    build = "concrete", deck = palette.cream, deck_top = palette.white, pier = palette.sand, pier_top = palette.cream,
    parapet = palette.push, ground = palette.desert, ground_top = palette.sand, lights = palette.glow,
  },
  Trestle = {
    build = "girder", deck = palette.crimson, deck_top = palette.coral, pier = palette.oxford, pier_top = palette.storm,
    parapet = palette.white, ground = palette.mix(palette.desert, palette.rock, 0.4), ground_top = palette.sand,
    lights = palette.yolk,
  },
}
saltmere.GATES = {
  SeaWall = {
    wall = palette.mix(palette.sand, palette.smoke, 0.4), wall_top = palette.cream, trim = palette.push,
    roof = palette.crimson, lintel = palette.oxford, gate = palette.teal, ground = palette.mix(palette.desert,
      palette.smoke, 0.5),
  },
  Boatyard = {
    wall = palette.mix(palette.brick, palette.bark, 0.3), wall_top = palette.desert, trim = palette.white,
    roof = palette.pit, lintel = palette.crimson, gate = palette.sun, ground = palette.mix(palette.rock, palette.desert,
      0.4),
  },
}

-- The town's versions of the track's looks, by the names of the generic ones: car liveries and barriers' kinds.
saltmere.LIVERIES = {
  Train = { body = palette.teal, band = palette.cream, trim = palette.pit },
  TrainBlue = { body = palette.crimson, band = palette.white, trim = palette.oxford },
}
saltmere.BARRIERS = { BarrierJump = "jump", BarrierRoll = "roll", BarrierStandard = "standard" }
saltmere.BARRIER_STYLE = {
  stripes = { palette.royale, palette.white }, frame = palette.stroking, post = palette.timber, metal = palette.oxford,
  board = palette.orange, board_top = palette.yolk, lamp = palette.sun,
}

local function mappings()
  local list = {}
  for _, names in ipairs { saltmere.LIVERIES, saltmere.BARRIERS } do
    for name in pairs(names) do
      list[#list + 1] = { GenericPrefab = track.LOOKS .. name, ThemePrefab = path("Obstacles/" .. name) }
    end
  end
  return list
end

saltmere.fields = {
  _groundAssets = {},

  -- The track's cars and barriers play alike in every theme; the town gives them its own looks.
  _prefabMappingsGeneric = { { Name = "Obstacles", PrefabMappings = mappings() } },

  -- The cliff's tunnel has no pieces where it begins and ends: its mouths stand at the seams.
  _environmentTransitionConfigs = {
    theme.tunnel_mouths(path, { "CaveEntranceSandstone", "CaveEntranceSlate" },
      { "CaveExitSandstone", "CaveExitSlate" }),
  },

  -- Gold glows warmer in the evening light: the town tints the halo that every pickup wears.
  _glowGold = pickups.HALO,
  _glowGoldColor = palette.mix(palette.yolk, palette.orange, 0.4),
  _glowGoldFalloff = 200,

  -- A roll kicks up shingle and sand.
  _rollImpactRockColor = palette.mix(palette.bark, palette.rock, 0.5),
  _rollImpactDustColorMin = palette.desert,
  _rollImpactDustColorMax = palette.lighter(palette.sand, 0.4),

  TubeNoTrack = false,
  PillarsNoTrack = false,

  _distantObjectConfigs = distant,
}
theme.roofed_culling(saltmere.fields)
theme.sky(saltmere.fields, {
  haze = saltmere.HAZE, sky_bottom = saltmere.SKY_BOTTOM, sky_top = saltmere.SKY_TOP, sky = path "Sky", fog_start = 330,
}, layers)

-- The thirteen lane pieces, by the names that the theme's ground table uses.
saltmere.GROUND_PIECES = {
  Ground = { rails = false, length = 180 },
  GroundShadowMid = { rails = false, length = 180, shade = "shaded" },
  GroundShortShadowStart = { rails = false, length = 90, shade = "fade_in" },
  GroundShortShadowEnd = { rails = false, length = 90, shade = "fade_out" },
  Track = { rails = true, length = 180 },
  TrackShadowStart = { rails = true, length = 180, shade = "fade_in" },
  TrackShadowMid = { rails = true, length = 180, shade = "shaded" },
  TrackShadowEnd = { rails = true, length = 180, shade = "fade_out" },
  TrackShortShadowStart = { rails = true, length = 90, shade = "fade_in" },
  TrackShortShadowEnd = { rails = true, length = 90, shade = "fade_out" },
}
for name in pairs(saltmere.GROUND_PIECES) do
  saltmere.fields._groundAssets[name] = path("Ground/" .. name)
end
for _, name in ipairs { "TracksGates", "TracksGatesShadow", "TracksSpecial" } do
  saltmere.fields._groundAssets[name] = path("Ground/" .. name)
end

-- A lane piece's template, from its row above.
function saltmere.ground_piece(name)
  local row = saltmere.GROUND_PIECES[name] or error("There is no ground piece '" .. tostring(name) .. "'.")
  local shade = row.shade == "shaded" and lanes.shaded or row.shade and lanes[row.shade](row.length) or nil
  return lanes.piece { rails = row.rails, length = row.length, shade = shade, colors = saltmere.GROUND_COLORS }
end

-- How many of each piece the pools keep ready, by the lowest device level that adds them, as in the shipped works.
local PRELOADS = {
  { "Cave/Sandstone", 9, 2, 2 }, { "Cave/Slate", 9, 2, 2 },
  { "Viaduct/PromenadeMid", 3, 1, 1 }, { "Viaduct/TrestleMid", 3, 1, 1 },
  { "Viaduct/PromenadeStart", 2, 0, 0 }, { "Viaduct/PromenadeEnd", 2, 0, 0 },
  { "Viaduct/TrestleStart", 2, 0, 0 }, { "Viaduct/TrestleEnd", 2, 0, 0 },
  { "Market/HarbourMid", 3, 1, 1 }, { "Market/GreenMid", 3, 1, 1 },
  { "Market/HarbourStart", 2, 0, 0 }, { "Market/HarbourEnd", 2, 0, 0 },
  { "Market/GreenStart", 2, 0, 0 }, { "Market/GreenEnd", 2, 0, 0 },
  { "Gates/SeaWall", 1, 0, 1 }, { "Gates/Boatyard", 1, 0, 1 },
  { "Harbour/Start", 1, 0, 0 }, { "Harbour/Mid", 2, 0, 1 }, { "Harbour/End", 1, 0, 0 },
  { "Transitions/CaveEntranceSandstone", 2, 0, 0 }, { "Transitions/CaveEntranceSlate", 2, 0, 0 },
  { "Transitions/CaveExitSandstone", 2, 0, 0 }, { "Transitions/CaveExitSlate", 2, 0, 0 },
}
saltmere.fields._themePreloadSettings = theme.preloads(path, PRELOADS)

local function environment(...)
  return theme.environment(path, ...)
end

-- `EnvironmentModelAssets` rows: every kind that the shipped theme builds.
saltmere.environments = {
  environment("Tube", "Cave", { "Sandstone", "Slate" }, false),
  environment("Pillars", "Viaduct", { "Promenade", "Trestle" }, true),
  environment("Station", "Market", { "Harbour", "Green" }, true),
  environment("Gates", "Gates", { "SeaWall", "Boatyard" }, false),
  environment("Epic", "Harbour", { "" }, true),
}
for _, row in ipairs(theme.filler_environments(fillers)) do
  saltmere.environments[#saltmere.environments + 1] = row
end

return saltmere
