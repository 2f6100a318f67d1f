-- One lane of grass, two blocks long, its top at the ground's height.
return object {
  MeshRenderer {
    materials = { "Materials/Solid" },
    mesh = shapes.mesh {
      shapes.box { size = { 20, 2.6, 180 }, at = { 0, -0.7, 90 }, color = palette.grass, top = palette.spring, cut = { 10, 0, 30 } },
    },
  },
  CombineableMesh {},
}
