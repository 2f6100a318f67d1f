-- A breath of open track, then the first ramp up onto the roofs, and barriers where they come down.
return track.section("FirstRamp", {
  start = { "Track/Chunks/Empty" },
  mid = { "Track/Chunks/RampRide" },
  finish = { "Track/Chunks/ThreeBarriers", "Track/Chunks/JumpLine" },
  between = 3,
})
