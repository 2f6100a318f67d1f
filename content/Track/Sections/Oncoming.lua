-- A train comes down one lane towards the runner.
return track.section("Oncoming", {
  from = 4000,
  mid = { "Track/Chunks/Oncoming" },
})
