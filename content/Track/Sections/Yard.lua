-- Two stretches of the yard: trains to weave through, walls to find the gap in, signals.
return track.section("Yard", {
  from = 3600,
  mid = { "Track/Chunks/Slalom", "Track/Chunks/Wall", "Track/Chunks/SignalGantry", "Track/Chunks/ZigZag", "Track/Chunks/Bushwhack" },
  count = 2,
})
