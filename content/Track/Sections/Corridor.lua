-- Three barriers to read at a glance, then the corridor between two trains.
return track.section("Corridor", {
  start = { "Track/Chunks/ThreeBarriers" },
  mid = { "Track/Chunks/TwinTrains" },
  between = 3,
})
