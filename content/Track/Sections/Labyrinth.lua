-- Four stretches of the yard.
return track.section("Labyrinth", {
  from = 20000,
  mid = { "Track/Chunks/Slalom", "Track/Chunks/Wall", "Track/Chunks/SignalGantry", "Track/Chunks/Sidings", "Track/Chunks/RoofHop" },
  count = 4,
})
