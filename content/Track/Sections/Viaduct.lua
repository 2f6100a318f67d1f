-- Under the viaduct, between its columns.
return track.section("Viaduct", {
  from = 3600,
  mid = { "Track/Chunks/Pillars" },
})
