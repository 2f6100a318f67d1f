-- A breath, then two long trains with ramps: the roofs are the high road over the barriers below, which wait again
-- where the roofs end.
return track.section("HighRoad", {
  from = 6000,
  start = { "Track/Chunks/EmptyBreather" },
  mid = { "Track/Chunks/HighRoad" },
  finish = { "Track/Chunks/ThreeBarriers" },
})
