-- The buffer stops of two sidings, then rolls.
return track.section("Sidings", {
  from = 3600,
  start = { "Track/Chunks/Sidings" },
  finish = { "Track/Chunks/RollLine" },
})
