-- A hobby horse ridden between the legs: a stick from the ground behind to a head with a mane in front of the belly.

offer("special prop", "StickHorse")

return object "StickHorse" {
  StickHorse {},
  object "Horse" {
    MeshRenderer {
      mesh = shapes.mesh {
        shapes.tube { path = { { 0, 0.3, -2.2 }, { 0, 2.6, 0 }, { 0, 4.9, 2.2 } }, radius = 0.16, taper = 1, sides = 8, color = palette.timber },
        shapes.box { size = { 0.9, 1.3, 1.9 }, bevel = 0.4, at = { 0, 5.5, 2.8 }, turn = { 35, 0, 0 }, color = palette.sand },
        shapes.box { size = { 0.75, 0.7, 0.9 }, bevel = 0.3, at = { 0, 5.1, 3.7 }, color = palette.sand },
        shapes.box { size = { 0.3, 1.6, 0.5 }, bevel = 0.12, at = { 0, 6.0, 2.3 }, turn = { 35, 0, 0 }, color = palette.bark },
        shapes.sphere { radius = 0.13, at = { 0.46, 5.75, 3.1 }, mirror = "x", color = palette.stroking },
        shapes.sphere { radius = 0.18, scale = { 0.7, 1.4, 0.6 }, at = { 0.3, 6.4, 2.5 }, mirror = "x", color = palette.sand },
        shapes.torus { radius = 0.5, thickness = 0.14, at = { 0, 5.1, 3.7 }, turn = { 90, 0, 0 }, color = palette.ruby },
        sun = 0,
      },
      materials = { material.lit() },
    },
  },
}
