-- A glowing orb in two crossed rings.
return pickups.look("MysteryPowerup", pickups.mystery_orb(1))
