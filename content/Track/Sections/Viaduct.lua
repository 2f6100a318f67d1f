-- Under the viaduct, between its columns.
return track.section("Viaduct", {
  from = 2000,
  mid = { "Track/Chunks/Pillars" },
})
