-- The free-standing spawn point that the head start and the pogo stick place at their landings.
return pickups.spawn_point()
