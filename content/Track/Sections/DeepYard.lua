-- Three stretches of the yard, drawn from all its kinds.
return track.section("DeepYard", {
  from = 10000,
  mid = { "Track/Chunks/Wall", "Track/Chunks/RoofHop", "Track/Chunks/RampRide", "Track/Chunks/Sidings" },
  count = 3,
})
