-- The rays behind a prize. They add light, so they are out while their colour is black; the popup brightens and
-- turns them as a prize comes out.
return object "Glow" {
  layer = "CELEBRATION",
  MeshRenderer { materials = { material.additive {} }, mesh = shapes.mesh {
    shapes.extrusion { outline = shapes.star(12, 230, 60), depth = 0.1, color = palette.fade(palette.orange, 0.4),
      glows = true },
    shapes.cone { radius = 110, height = 0, sides = 24, turn = { 90, 0, 0 }, at = { 0, 0, -1 },
      color = palette.fade(palette.glow, 0.16), glows = true },
  } },
}
