-- The ramp up onto the depot's roofs, or the low road beside them; after the roofs, a barrier in every lane.
return track.section("Depot", {
  mid = { "Track/Chunks/RampOverTheDepot" },
  finish = { "Track/Chunks/ThreeBarriers", "Track/Chunks/MixedBars" },
  between = 3,
})
