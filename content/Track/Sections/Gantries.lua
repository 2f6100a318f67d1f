-- Signals and sidings, twice.
return track.section("Gantries", {
  from = 4000,
  mid = { "Track/Chunks/SignalGantry", "Track/Chunks/Sidings" },
  count = 2,
})
