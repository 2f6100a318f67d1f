-- A station, two of the big set pieces, and an oncoming train to end with.
return track.section("Terminal", {
  from = 24000,
  start = { "Track/Chunks/Station" },
  mid = { "Track/Chunks/Gates", "Track/Chunks/Pillars", "Track/Chunks/HighRoad" },
  count = 2,
  finish = { "Track/Chunks/Oncoming" },
})
