-- The city's track works: the ground under the lanes, what spans or lines the track (tubes, pillars, stations, gates
-- and the set piece) and the transitions between environment kinds.
local works = {}

local FOLDER = "Themes/Zemlin/Works/"

local function kind(type)
  return { _type = type, _density = "Default" }
end

local function path(name)
  return FOLDER .. name
end

-- Fields of the theme that only the works fill in.
works.fields = {
  -- The theme's lane pieces. Ground and track pieces of two blocks, short shadowed ones of one; the gates' pieces
  -- span all three lanes.
  _groundAssets = {
    Ground = path "Ground/Ground",
    GroundShadowMid = path "Ground/GroundShadowMid",
    GroundShortShadowStart = path "Ground/GroundShortShadowStart",
    GroundShortShadowEnd = path "Ground/GroundShortShadowEnd",
    Track = path "Ground/Track",
    TrackShadowStart = path "Ground/TrackShadowStart",
    TrackShadowMid = path "Ground/TrackShadowMid",
    TrackShadowEnd = path "Ground/TrackShadowEnd",
    TrackShortShadowStart = path "Ground/TrackShortShadowStart",
    TrackShortShadowEnd = path "Ground/TrackShortShadowEnd",
    TracksGates = path "Ground/TracksGates",
    TracksGatesShadow = path "Ground/TracksGatesShadow",
    TracksSpecial = path "Ground/TracksSpecial",
  },

  -- A tunnel has no pieces of its own where it begins and ends: its portals stand at the seams.
  _environmentTransitionConfigs = {
    {
      _environmentKind = kind "Tube",
      _transitionStart = {
        _weightedPrefabs = {
          { _name = "TubeEntranceTiled", Weight = 1, Prefab = path "Transitions/TubeEntranceTiled" },
          { _name = "TubeEntranceBrick", Weight = 1, Prefab = path "Transitions/TubeEntranceBrick" },
          { _name = "TubeEntranceMosaic", Weight = 1, Prefab = path "Transitions/TubeEntranceMosaic" },
        },
      },
      _transitionEnd = {
        _weightedPrefabs = {
          { _name = "TubeExitTiled", Weight = 1, Prefab = path "Transitions/TubeExitTiled" },
          { _name = "TubeExitBrick", Weight = 1, Prefab = path "Transitions/TubeExitBrick" },
          { _name = "TubeExitMosaic", Weight = 1, Prefab = path "Transitions/TubeExitMosaic" },
        },
      },
    },
  },

  -- Under the tunnel nothing outdoors shows at any height; under the station's and the viaduct's roofs, nothing below
  -- them. The gateway covers only the stretch under its lintel, 165 to 195 into its piece.
  _roofedCullingEnabled = true,
  _roofedCullingEnvironmentsHigh = { "Tube" },
  _roofedCullingEnvironmentsLow = { "Station", "Pillars" },
  _roofedCullingEnvironmentsCustom = {
    { EnvironmentType = "Gates", CullingBounds = { 165, -1000, 195, 92 } },
  },

  -- The halo of gold pickups.
  _glowGold = path "GlowGold",
  _glowGoldColor = palette.yolk,
  _glowGoldFalloff = 200,

  -- What a roll kicks up from the track: ballast and dust.
  _rollImpactRockColor = palette.slate,
  _rollImpactDustColorMin = palette.sand,
  _rollImpactDustColorMax = palette.cream,

  TubeNoTrack = false,
  PillarsNoTrack = false,
}

-- How many of each piece the pools keep ready, by the lowest device level that adds them. A tunnel or station keeps
-- one variation from end to end, and about 1100 of track is built ahead, so its middle piece of 180 needs up to seven;
-- two of a kind can stand within that reach, each with its own ends; ten-minute runs met thirteen at once.
local PRELOADS = {
  { "Tube/Tiled", 9, 2, 2 }, { "Tube/Brick", 9, 2, 2 }, { "Tube/Mosaic", 9, 2, 2 },
  { "Pillars/ConcreteMid", 3, 1, 1 }, { "Pillars/GirderMid", 3, 1, 1 },
  { "Pillars/ConcreteStart", 2, 0, 0 }, { "Pillars/ConcreteEnd", 2, 0, 0 },
  { "Pillars/GirderStart", 2, 0, 0 }, { "Pillars/GirderEnd", 2, 0, 0 },
  { "Pillars/BrickMid", 3, 1, 1 }, { "Pillars/BrickStart", 2, 0, 0 }, { "Pillars/BrickEnd", 2, 0, 0 },
  { "Station/CanopyMid", 3, 1, 1 }, { "Station/TimberMid", 3, 1, 1 },
  { "Station/CanopyStart", 2, 0, 0 }, { "Station/CanopyEnd", 2, 0, 0 },
  { "Station/TimberStart", 2, 0, 0 }, { "Station/TimberEnd", 2, 0, 0 },
  { "Station/VaultMid", 3, 1, 1 }, { "Station/VaultStart", 2, 0, 0 }, { "Station/VaultEnd", 2, 0, 0 },
  { "Gates/Brick", 1, 0, 1 }, { "Gates/Concrete", 1, 0, 1 }, { "Gates/Sandstone", 1, 0, 1 },
  { "Epic/ArchStart", 1, 0, 0 }, { "Epic/ArchMid", 2, 0, 1 }, { "Epic/ArchEnd", 1, 0, 0 },
  { "Epic/SuspensionStart", 1, 0, 0 }, { "Epic/SuspensionMid", 2, 0, 1 }, { "Epic/SuspensionEnd", 1, 0, 0 },
  { "Transitions/TubeEntranceTiled", 2, 0, 0 }, { "Transitions/TubeEntranceBrick", 2, 0, 0 },
  { "Transitions/TubeExitTiled", 2, 0, 0 }, { "Transitions/TubeExitBrick", 2, 0, 0 },
  { "Transitions/TubeEntranceMosaic", 2, 0, 0 }, { "Transitions/TubeExitMosaic", 2, 0, 0 },
}
works.fields._themePreloadSettings = {}
for index, row in ipairs(PRELOADS) do
  local name, low, medium, high = table.unpack(row)
  works.fields._themePreloadSettings[index] = {
    _prefabName = name:match("[^/]+$"), _prefab = path(name),
    _preloadAmountLowPerf = low, _preloadAmountMediumPerf = medium, _preloadAmountHighPerf = high,
  }
end

-- The models of a kind that is not laid in sides: one variation for each look, each of its pieces in the middle.
local function variation(folder, look, sequenced)
  local function joint(sequence)
    return { Joint = path(folder .. "/" .. look .. (sequenced and sequence or "")) }
  end
  if not sequenced then
    return { Mid = joint() }
  end
  return { Start = joint "Start", Mid = joint "Mid", End = joint "End" }
end

local function environment(type, folder, looks, sequenced)
  local variations = {}
  for index, look in ipairs(looks) do
    variations[index] = variation(folder, look, sequenced)
  end
  return { Name = type, Environment = kind(type), SequenceVariations = variations }
end

-- `EnvironmentModelAssets` rows, one for each kind that the works build. An empty stretch has nothing to show.
works.environments = {
  environment("Tube", "Tube", { "Tiled", "Brick", "Mosaic" }, false),
  environment("Pillars", "Pillars", { "Concrete", "Girder", "Brick" }, true),
  environment("Station", "Station", { "Canopy", "Timber", "Vault" }, true),
  environment("Gates", "Gates", { "Brick", "Concrete", "Sandstone" }, false),
  environment("Epic", "Epic", { "Arch", "Suspension" }, true),
}

return works
