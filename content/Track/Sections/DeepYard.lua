-- A breath, three stretches of the yard, drawn from all its kinds, and a row of barriers.
return track.section("DeepYard", {
  from = 10000,
  start = { "Track/Chunks/EmptyBreather" },
  mid = { "Track/Chunks/Wall", "Track/Chunks/RoofHop", "Track/Chunks/RampRide", "Track/Chunks/Sidings", "Track/Chunks/Bushwhack" },
  count = 3,
  finish = { "Track/Chunks/MixedBars", "Track/Chunks/ThreeBarriers" },
})
