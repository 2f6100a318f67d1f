-- A train comes down one lane towards the runner.
return track.section("Oncoming", {
  from = 3000,
  mid = { "Track/Chunks/Oncoming" },
})
