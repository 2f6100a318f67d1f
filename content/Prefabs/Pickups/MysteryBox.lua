-- A purple gift box with a yellow ribbon and bow.
return pickups.look("MysteryBox", {
  shapes.box { size = { 4.4, 4.4, 4.4 }, bevel = 0.6, color = palette.amethyst },
  shapes.box { size = { 1, 4.6, 4.6 }, bevel = 0.2, color = palette.sun },
  shapes.box { size = { 4.6, 4.6, 1 }, bevel = 0.2, color = palette.sun },
  shapes.group { mirror = "x",
    shapes.torus { radius = 0.8, thickness = 0.35, sides = 8, steps = 5, turn = { 0, 0, 90 }, at = { 0.8, 2.9, 0 },
      color = palette.yolk },
  },
}, { 12, 1, 0 })
