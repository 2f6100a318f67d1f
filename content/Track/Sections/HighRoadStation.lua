-- Over the roofs and down into a station.
return track.section("HighRoadStation", {
  from = 12000,
  start = { "Track/Chunks/HighRoad" },
  finish = { "Track/Chunks/Station" },
})
