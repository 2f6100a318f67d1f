-- A breath, then trains come down both outer lanes, one after the other.
return track.section("TwoTrains", {
  from = 6000,
  start = { "Track/Chunks/EmptyBreather" },
  mid = { "Track/Chunks/OncomingPair" },
})
