-- A row of bars, a stretch of trains, and bars again.
return track.section("BarsAndTrains", {
  from = 4000,
  start = { "Track/Chunks/JumpLine", "Track/Chunks/RollLine", "Track/Chunks/MixedBars", "Track/Chunks/LowAndHigh" },
  mid = { "Track/Chunks/Wall", "Track/Chunks/Slalom" },
  finish = { "Track/Chunks/ThreeBarriers", "Track/Chunks/MixedBars" },
})
