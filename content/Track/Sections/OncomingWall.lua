-- A breath, an oncoming train and then a wall of trains.
return track.section("OncomingWall", {
  from = 9000,
  start = { "Track/Chunks/EmptyBreather" },
  mid = { "Track/Chunks/Oncoming" },
  finish = { "Track/Chunks/Wall" },
})
