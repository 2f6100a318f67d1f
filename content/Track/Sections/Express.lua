-- A breath, then two oncoming stretches.
return track.section("Express", {
  from = 15000,
  start = { "Track/Chunks/EmptyBreather" },
  mid = { "Track/Chunks/Oncoming", "Track/Chunks/OncomingPair" },
  count = 2,
})
