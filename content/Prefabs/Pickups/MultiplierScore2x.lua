-- A pink star on a white disc: twice the score.
return pickups.look("MultiplierScore2x", {
  shapes.cylinder { radius = 3.2, height = 0.8, bevel = 0.3, sides = 14, turn = { 90, 0, 0 }, color = palette.white },
  shapes.extrusion { outline = shapes.star(5, 2.6, 1.2), depth = 1.4, bevel = 0.2, color = palette.bubblegum },
  shapes.torus { radius = 3.2, thickness = 0.4, sides = 14, steps = 5, turn = { 90, 0, 0 }, color = palette.ruby },
})
