-- A six-sided teal token with a raised rim.
return pickups.look("TokenHunt", {
  shapes.cylinder { radius = 3, height = 0.9, bevel = 0.3, sides = 6, turn = { 90, 0, 0 }, color = palette.turquoise },
  shapes.cylinder { radius = 1.8, height = 1.3, bevel = 0.2, sides = 6, turn = { 90, 0, 0 }, color = palette.teal },
  shapes.extrusion { outline = shapes.star(6, 1.2, 0.6), depth = 1.6, color = palette.bulbasaur },
})
