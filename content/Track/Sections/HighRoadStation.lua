-- A breath, then over the roofs and down into a station.
return track.section("HighRoadStation", {
  from = 12000,
  start = { "Track/Chunks/EmptyBreather" },
  mid = { "Track/Chunks/HighRoad" },
  finish = { "Track/Chunks/Station" },
})
