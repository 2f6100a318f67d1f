-- Tubes are high roofs, stations low ones, and pillars hide only what lies between them.
return Theme {
  _roofedCullingEnabled = true,
  _roofedCullingEnvironmentsHigh = { "Tube" },
  _roofedCullingEnvironmentsLow = { "Station" },
  _roofedCullingEnvironmentsCustom = { { EnvironmentType = "Pillars", CullingBounds = { 10, 5, 170, 60 } } },
  -- Shade is left to the real themes: every ground piece is grass, and every track piece rails.
  _groundAssets = {
    Ground = "Ground/Grass", GroundShadowMid = "Ground/Grass", GroundShortShadowStart = "Ground/Grass",
    GroundShortShadowEnd = "Ground/Grass", Track = "Ground/Rails", TrackShadowStart = "Ground/Rails",
    TrackShadowMid = "Ground/Rails", TrackShadowEnd = "Ground/Rails", TrackShortShadowStart = "Ground/Rails",
    TrackShortShadowEnd = "Ground/Rails", TracksGates = "Ground/Rails", TracksGatesShadow = "Ground/Rails",
    TracksSpecial = "Ground/Rails",
  },
}
