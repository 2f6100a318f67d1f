-- A can of paint held in the right hand, nozzle up, for the outfits that leave their mark.

offer("special prop", "Spraycan")

return object "Spraycan" {
  Spraycan {},
  object "Can" {
    at = { 0, -0.55, 0.35 },
    MeshRenderer {
      mesh = shapes.mesh {
        shapes.cylinder { radius = 0.42, height = 1.5, bevel = 0.1, sides = 12, color = palette.lime },
        shapes.cylinder { radius = 0.3, height = 0.25, at = { 0, 0.85, 0 }, sides = 10, color = palette.white },
        shapes.box { size = { 0.16, 0.16, 0.2 }, at = { 0, 1.02, 0.12 }, color = palette.stroking },
        shapes.cylinder { radius = 0.44, height = 0.3, at = { 0, 0.1, 0 }, sides = 12, color = palette.stroking },
        sun = 0,
      },
      materials = { material.lit() },
    },
  },
}
