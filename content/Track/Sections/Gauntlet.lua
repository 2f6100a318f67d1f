-- A breath, then two of the wall, the weave, the roofs and the zigzag, and the signals to end with.
return track.section("Gauntlet", {
  from = 8000,
  start = { "Track/Chunks/EmptyBreather" },
  mid = { "Track/Chunks/Wall", "Track/Chunks/Slalom", "Track/Chunks/RoofHop", "Track/Chunks/ZigZag" },
  count = 2,
  finish = { "Track/Chunks/SignalGantry" },
})
