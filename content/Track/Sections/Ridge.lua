-- Roofs, then the viaduct, the gateway or the high road, then roofs again.
return track.section("Ridge", {
  from = 18000,
  start = { "Track/Chunks/RampRide" },
  mid = { "Track/Chunks/HighRoad", "Track/Chunks/Pillars", "Track/Chunks/Gates" },
  finish = { "Track/Chunks/RoofHop" },
})
