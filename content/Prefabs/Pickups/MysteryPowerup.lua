-- A glowing orb in two crossed rings.
return pickups.look("MysteryPowerup", {
  shapes.sphere { radius = 2, sides = 12, color = palette.lavender, top = palette.white },
  shapes.torus { radius = 3, thickness = 0.35, sides = 14, steps = 5, turn = { 60, 0, 0 }, color = palette.amethyst },
  shapes.torus { radius = 3, thickness = 0.35, sides = 14, steps = 5, turn = { -60, 0, 0 }, color = palette.bubblegum },
})
