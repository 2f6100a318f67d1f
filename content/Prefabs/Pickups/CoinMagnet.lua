-- A horseshoe magnet, red with white poles.
local outline = shapes.arc(0, 0, 3, 180, 360, 8)
shapes.arc(0, 0, 1.5, 360, 180, 8, outline)
return pickups.look("CoinMagnet", {
  shapes.extrusion { outline = outline, depth = 1.6, bevel = 0.25, at = { 0, 0.4, 0 }, color = palette.ruby },
  shapes.group { mirror = "x",
    shapes.box { size = { 1.5, 1.4, 1.6 }, bevel = 0.25, at = { 2.25, 1.1, 0 }, color = palette.chrome },
    shapes.box { size = { 1.5, 1.2, 1.6 }, bevel = 0.2, at = { 2.25, 0, 0 }, color = palette.coral },
  },
})
