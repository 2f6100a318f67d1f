-- A breath, then six short stretches of bars and trains, with no pause between.
return track.section("Marathon", {
  from = 15000,
  start = { "Track/Chunks/EmptyBreather" },
  mid = { "Track/Chunks/JumpLine", "Track/Chunks/MixedBars", "Track/Chunks/RollLine", "Track/Chunks/ThreeBarriers", "Track/Chunks/TwinTrains", "Track/Chunks/LowAndHigh" },
  count = 6,
})
