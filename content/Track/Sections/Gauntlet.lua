-- A wall of trains, the roofs or the weave, then the signals.
return track.section("Gauntlet", {
  from = 8000,
  start = { "Track/Chunks/Wall" },
  mid = { "Track/Chunks/Slalom", "Track/Chunks/RoofHop", "Track/Chunks/ZigZag" },
  finish = { "Track/Chunks/SignalGantry" },
})
