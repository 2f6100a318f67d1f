-- Two rows of barriers with a breath between, each lane asking for its own move.
return track.section("Barriers", {
  start = { "Track/Chunks/ThreeBarriers", "Track/Chunks/MixedBars" },
  mid = { "Track/Chunks/Empty" },
  finish = { "Track/Chunks/ThreeBarriers", "Track/Chunks/JumpLine", "Track/Chunks/RollLine" },
  between = 3,
})
