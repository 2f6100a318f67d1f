-- A breath of open track, then the first ramp up onto the roofs.
return track.section("FirstRamp", {
  start = { "Track/Chunks/Empty" },
  mid = { "Track/Chunks/RampRide" },
})
