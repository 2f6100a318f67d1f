local wheel = shapes.cylinder { radius = 3, height = 1.4, bevel = 0.4, turn = { 0, 0, 90 }, color = palette.royale }
local window = shapes.box { size = { 0.8, 7, 7 }, bevel = 0.4, color = palette.smurf, top = palette.cloud }

return object "Tram" {
  MeshRenderer {
    materials = { material.solid() },
    mesh = shapes.mesh {
      ground = 0,
      shapes.box { size = { 16, 21, 44 }, bevel = 3, steps = 2, at = { 0, 15, 0 }, color = palette.ruby, cut = { 0, 7, 0 } },
      shapes.extrusion {
        outline = shapes.rounded_rectangle(13, 4, 1.8), depth = 38, bevel = 0.8, at = { 0, 26, 0 }, color = palette.cloud,
      },
      shapes.group {
        mirror = "x",
        shapes.row { wheel, count = 2, step = { 0, 0, 26 }, at = { 6.5, 3, -13 } },
        shapes.row { window, count = 4, step = { 0, 0, 9 }, at = { 8, 18.5, -13.5 } },
        shapes.sphere { radius = 1.4, sides = 8, at = { 4, 10, 22 }, color = palette.glow, glows = true },
      },
      shapes.box { size = { 10, 7, 0.8 }, bevel = 0.4, at = { 0, 18.5, 22 }, color = palette.smurf, top = palette.cloud },
      shapes.extrusion { outline = shapes.star(5, 2.2, 1), depth = 0.8, bevel = 0.2, at = { 0, 11, 22.2 }, color = palette.sun },
      shapes.tube { path = { { 0, 27, 8 }, { 0, 32, 0 }, { 0, 37, 6 } }, radius = 0.5, color = palette.midnight },
      shapes.capsule { radius = 0.7, height = 9, turn = { 0, 0, 90 }, at = { 0, 37, 6 }, sides = 8, color = palette.yolk },
    },
  },
}
