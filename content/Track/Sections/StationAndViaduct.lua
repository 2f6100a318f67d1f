-- A breath, a station and then the viaduct.
return track.section("StationAndViaduct", {
  from = 8000,
  start = { "Track/Chunks/EmptyBreather" },
  mid = { "Track/Chunks/Station" },
  finish = { "Track/Chunks/Pillars" },
})
