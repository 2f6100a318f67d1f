-- Single barriers in turn, to learn the jump and the roll.
return track.section("Warmup", {
  mid = { "Track/Chunks/JumpLine", "Track/Chunks/RollLine" },
  count = 2,
  between = 3,
})
