-- Trains come down both outer lanes, one after the other.
return track.section("TwoTrains", {
  from = 6000,
  mid = { "Track/Chunks/OncomingPair" },
})
