-- A breath, the depot's gateway and then an oncoming train.
return track.section("GatesAndOncoming", {
  from = 9000,
  start = { "Track/Chunks/EmptyBreather" },
  mid = { "Track/Chunks/Gates" },
  finish = { "Track/Chunks/Oncoming" },
})
