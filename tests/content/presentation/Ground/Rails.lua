-- One lane of track, two blocks long: ballast, sleepers and two rails.
return object {
  MeshRenderer {
    materials = { "Materials/Solid" },
    mesh = shapes.mesh {
      shapes.box { size = { 20, 2.6, 180 }, at = { 0, -0.7, 90 }, color = palette.rock, top = palette.slate, cut = { 10, 0, 30 } },
      shapes.row { shapes.box { size = { 14, 0.6, 2 }, color = palette.bark }, count = 30, step = { 0, 0, 6 }, at = { 0, 0.9, 3 } },
      shapes.group {
        mirror = "x",
        shapes.box { size = { 1, 1, 180 }, bevel = 0.2, at = { 5, 1.7, 90 }, color = palette.chrome },
      },
    },
  },
  CombineableMesh {},
}
