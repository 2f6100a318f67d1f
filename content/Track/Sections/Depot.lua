-- The ramp up onto the depot's roofs, or the low road beside them.
return track.section("Depot", { mid = { "Track/Chunks/RampOverTheDepot" } })
