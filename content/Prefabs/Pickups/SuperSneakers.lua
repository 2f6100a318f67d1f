-- A chunky sneaker with a white sole and a wing at its heel.
return pickups.look("SuperSneakers", {
  shapes.capsule { radius = 1.3, height = 5, sides = 10, turn = { 90, 0, 0 }, at = { 0, 0.4, 0.4 },
    color = palette.lime },
  shapes.sphere { radius = 1.4, sides = 10, at = { 0, 1.6, -1.3 }, color = palette.spring },
  shapes.box { size = { 2.8, 0.8, 5.4 }, bevel = 0.35, at = { 0, -1, 0.4 }, color = palette.white },
  shapes.extrusion { outline = { { 0, 0 }, { 2.6, 1.4 }, { 2.2, 0.3 }, { 2.6, -0.4 } }, depth = 0.4,
    turn = { 0, 90, 0 }, at = { 1.5, 1.6, -1.6 }, color = palette.sun },
})
