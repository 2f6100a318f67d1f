-- Two oncoming stretches.
return track.section("Express", {
  from = 15000,
  mid = { "Track/Chunks/Oncoming", "Track/Chunks/OncomingPair" },
  count = 2,
})
