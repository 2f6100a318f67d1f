-- The rays behind a prize. They add light, so they are out while their colour is black; the popup brightens and
-- turns them as a prize comes out.
return object "Glow" {
  layer = "CELEBRATION",
  MeshRenderer { materials = { material.additive {} }, mesh = shapes.mesh {
    shapes.extrusion { outline = shapes.star(12, 230, 60), depth = 0.1, color = palette.fade(palette.orange, 0.4),
      glows = true },
    -- A shallow cone seen from its tip: bright in the middle and fading to black, which adds nothing, at its rim, so
    -- that the halo has no edge of its own.
    shapes.cone { radius = 150, height = 1, sides = 32, turn = { -90, 0, 0 }, at = { 0, 0, -1 },
      color = "#00000000", top = palette.fade(palette.glow, 0.3), glows = true },
  } },
}
