-- Bushes and a signal to trip over, then bars of each kind.
return track.section("Shrubbery", {
  start = { "Track/Chunks/Shrubs" },
  mid = { "Track/Chunks/MixedBars" },
  between = 3,
})
