-- Short trains to weave between.
return track.section("Weave", {
  mid = { "Track/Chunks/Slalom" },
  between = 3,
})
