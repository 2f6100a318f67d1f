-- A breath, three stretches of the yard, and a row of barriers.
return track.section("Labyrinth", {
  from = 20000,
  start = { "Track/Chunks/EmptyBreather" },
  mid = { "Track/Chunks/Slalom", "Track/Chunks/Wall", "Track/Chunks/SignalGantry", "Track/Chunks/Sidings", "Track/Chunks/RoofHop", "Track/Chunks/ZigZag" },
  count = 3,
  finish = { "Track/Chunks/MixedBars", "Track/Chunks/ThreeBarriers" },
})
