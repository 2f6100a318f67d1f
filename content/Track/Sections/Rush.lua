-- A breath, then four rows of bars in a row.
return track.section("Rush", {
  from = 6000,
  start = { "Track/Chunks/EmptyBreather" },
  mid = { "Track/Chunks/JumpLine", "Track/Chunks/RollLine", "Track/Chunks/MixedBars", "Track/Chunks/ThreeBarriers", "Track/Chunks/LowAndHigh" },
  count = 4,
})
