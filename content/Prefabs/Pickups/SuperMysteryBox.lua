-- A bigger, golden gift box with a ruby ribbon and a star on its lid.
return pickups.look("SuperMysteryBox", {
  shapes.box { size = { 5.2, 5.2, 5.2 }, bevel = 0.7, color = palette.yolk, top = palette.sun },
  shapes.box { size = { 1.2, 5.4, 5.4 }, bevel = 0.2, color = palette.ruby },
  shapes.box { size = { 5.4, 5.4, 1.2 }, bevel = 0.2, color = palette.ruby },
  shapes.extrusion { outline = shapes.star(5, 1.6, 0.7), depth = 0.6, turn = { 90, 0, 0 }, at = { 0, 3, 0 },
    color = palette.white },
}, { 12, 1, 0 })
