-- Roofs, then the viaduct, a crossing or the high road, then roofs again.
return track.section("Ridge", {
  from = 18000,
  start = { "Track/Chunks/RampRide" },
  mid = { "Track/Chunks/HighRoad", "Track/Chunks/Pillars", "Track/Chunks/Gates" },
  finish = { "Track/Chunks/RoofHop" },
})
