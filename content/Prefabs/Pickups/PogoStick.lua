-- A pogo stick: handlebar, shaft, a coiled spring and a foot bar.
return pickups.look("PogoStick", {
  shapes.capsule { radius = 0.45, height = 7, sides = 8, at = { 0, 0.5, 0 }, color = palette.ruby },
  shapes.capsule { radius = 0.5, height = 3.6, sides = 8, turn = { 0, 0, 90 }, at = { 0, 3.8, 0 },
    color = palette.stroking },
  shapes.row { count = 4, step = { 0, 0.55, 0 }, at = { 0, -2.4, 0 },
    shapes.torus { radius = 0.9, thickness = 0.22, sides = 10, steps = 4, color = palette.chrome },
  },
  shapes.box { size = { 3.4, 0.5, 1.1 }, bevel = 0.2, at = { 0, -0.4, 0 }, color = palette.sun },
}, { 0, 1, 15 })
