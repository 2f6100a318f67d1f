-- A snowball as big as a football, rolled up beside the right foot: the winter outfits carry it.

offer("special prop", "Snowball")

return object "Snowball" {
  Snowball {},
  object "Ball" {
    at = { 2.7, 1.15, 0.9 },
    MeshRenderer {
      mesh = shapes.mesh {
        shapes.sphere { radius = 1.15, sides = 16, color = palette.white },
        shapes.sphere { radius = 0.45, at = { 0.7, 0.6, 0.4 }, color = palette.cloud },
        shapes.sphere { radius = 0.35, at = { -0.6, 0.75, -0.3 }, color = palette.cloud },
        shapes.sphere { radius = 0.3, at = { 0.2, -0.2, 1.0 }, color = palette.chrome },
        sun = 0,
      },
      materials = { material.lit() },
    },
  },
}
