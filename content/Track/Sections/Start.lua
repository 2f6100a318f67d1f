-- The first seconds of every run: the runner sets off stumbling, so nothing stands in its way until it has found its
-- feet; then one move at a time, each with coins that show it, and a first easy choice.
return track.section("Start", {
  start = { "Track/Chunks/EmptyOpening" },
  mid = { "Track/Chunks/FirstHurdle", "Track/Chunks/FirstDodge", "Track/Chunks/FirstDuck" },
  count = 2,
  finish = { "Track/Chunks/TwinTrains" },
})
