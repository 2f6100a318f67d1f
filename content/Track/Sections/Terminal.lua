-- A station, one of the big set pieces, and a wall of trains to end with.
return track.section("Terminal", {
  from = 24000,
  start = { "Track/Chunks/Station" },
  mid = { "Track/Chunks/Gates", "Track/Chunks/Pillars", "Track/Chunks/HighRoad" },
  finish = { "Track/Chunks/Wall" },
})
