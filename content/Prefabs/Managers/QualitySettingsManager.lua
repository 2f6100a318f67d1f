-- Picks the engine's quality level by its name: "Good" for play, "Demo Video Mode" while a demo video is recorded.
-- The names are those of the levels in QualityLevels.
return object "QualitySettingsManager" {
  QualitySettingsManager {},
}
