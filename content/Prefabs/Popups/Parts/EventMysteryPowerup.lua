-- The mystery power-up as the events popup shows it: the pickup's orb, larger, standing on its origin as the popup's
-- characters stand on their feet. The popup places that origin near the foot of the round picture (35 under its
-- middle, at a scale of 4.5), so the orb's middle is lifted by as much and its rings fill most of the picture.
local SIZE = 2
local LIFT = 35 / 4.5

return object "EventMysteryPowerup" {
  MeshRenderer { materials = { material.solid() }, mesh = shapes.mesh { sun = 0.6, pickups.mystery_orb(SIZE, LIFT) } },
}
