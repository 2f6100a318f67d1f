-- Two tanks on a back plate, with nozzles and a flame under each.
return pickups.look("JetPack", {
  shapes.box { size = { 4.4, 4.6, 1 }, bevel = 0.4, at = { 0, 0.4, -1 }, color = palette.slate },
  shapes.group { mirror = "x",
    shapes.capsule { radius = 1.1, height = 5, sides = 10, at = { 1.2, 0.6, 0.2 }, color = palette.orange },
    shapes.cone { radius = 0.8, height = 1, sides = 10, turn = { 180, 0, 0 }, at = { 1.2, -2.3, 0.2 },
      color = palette.iron },
    shapes.cone { radius = 0.6, height = 1.6, sides = 8, turn = { 180, 0, 0 }, at = { 1.2, -3.5, 0.2 },
      color = palette.sun, top = palette.dutch },
  },
})
