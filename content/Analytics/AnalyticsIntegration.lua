-- The game's own analytics. It stays off until the online settings switch it on and put the player in the sample;
-- these are the values that hold until then. The debug record is used only where the game runs in an editor.
local SETTINGS = {
  Enabled = false,
  FlushEnabled = true,
  _samplingThreshold = 0,
  MaxGamesWithoutFlush = 10,
  GamesInSessionBeforeFirstFlush = 1,
  ApplicationID = "zemlintrek",
  ApiVersion = "4.0",
  WebRequestTimeoutSeconds = 60,
  SessionTimeoutSeconds = 1800,
  ChunkSizeThresholdKB = 512,
  StorageLimitKB = 2048,
}

return object "AnalyticsIntegration" {
  AnalyticsIntegration {
    _settings = SETTINGS,
    _debugSettings = tables.merged(SETTINGS,
      { _samplingThreshold = 0.1, UserAgentString = "zemlintrek/01.69.00" }),
  },
}
