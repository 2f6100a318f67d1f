-- Bars of each kind, then a station whose platforms close the outer lanes.
return track.section("StationStop", {
  from = 3600,
  start = { "Track/Chunks/MixedBars" },
  mid = { "Track/Chunks/Station" },
})
