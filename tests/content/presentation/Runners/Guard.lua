-- The guard's clip sets as the game scene puts them on the chasing pair.
return object "Enemies" { runner.guard() }
