-- Two long trains with ramps: the roofs are the high road over the barriers below.
return track.section("HighRoad", {
  from = 6000,
  mid = { "Track/Chunks/HighRoad" },
})
