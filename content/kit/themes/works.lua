-- The city's track works: the ground under the lanes, what spans or lines the track (tubes, pillars, stations, gates
-- and the set piece) and the transitions between environment kinds.
local theme = require "themes.theme"

local works = {}

local FOLDER = "Themes/Zemlin/Works/"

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

  -- The tunnels' portals stand at the seams.
  _environmentTransitionConfigs = {
    theme.tunnel_mouths(path, { "TubeEntranceTiled", "TubeEntranceBrick", "TubeEntranceMosaic" },
      { "TubeExitTiled", "TubeExitBrick", "TubeExitMosaic" }),
  },

  -- The halo that every pickup wears.
  _glowGold = pickups.HALO,
  _glowGoldColor = palette.yolk,
  _glowGoldFalloff = 200,

  -- What a roll kicks up from the track: ballast and dust.
  _rollImpactRockColor = palette.slate,
  _rollImpactDustColorMin = palette.sand,
  _rollImpactDustColorMax = palette.cream,

  TubeNoTrack = false,
  PillarsNoTrack = false,
}
theme.roofed_culling(works.fields)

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
works.fields._themePreloadSettings = theme.preloads(path, PRELOADS)

local function environment(...)
  return theme.environment(path, ...)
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
