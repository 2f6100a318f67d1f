-- Two rows of barriers, each lane asking for its own move.
return track.section("Barriers", {
  start = { "Track/Chunks/ThreeBarriers" },
  mid = { "Track/Chunks/Empty" },
  finish = { "Track/Chunks/ThreeBarriers" },
})
