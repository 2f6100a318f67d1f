-- Up onto the roofs and across them.
return track.section("Roofs", {
  from = 3600,
  start = { "Track/Chunks/RampRide" },
  finish = { "Track/Chunks/RoofHop" },
})
