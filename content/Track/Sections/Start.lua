-- The first seconds of every run: the runner sets off stumbling, so nothing stands in its way until it has found its
-- feet, and then a first easy choice.
return track.section("Start", {
  start = { "Track/Chunks/EmptyLong" },
  mid = { "Track/Chunks/Empty" },
  count = 2,
  finish = { "Track/Chunks/TwinTrains" },
})
