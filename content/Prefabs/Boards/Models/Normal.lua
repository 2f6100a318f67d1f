-- The plain board that every player owns: a rounded deck in the game's sunny yellow with a teal stripe, a red nose
-- and tail, and two glowing pads underneath that tell it hovers. Its top lies at the runner's soles.

local LENGTH = 11
local WIDTH = 3.8

return object "Normal" {
  MeshRenderer {
    mesh = shapes.mesh {
      shapes.box { size = { WIDTH, 0.5, LENGTH - 2 }, bevel = 0.24, at = { 0, -0.3, 0 }, color = palette.sun },
      shapes.group {
        mirror = "z",
        shapes.cylinder {
          radius = WIDTH / 2, height = 0.5, bevel = 0.2, sides = 16, at = { 0, -0.22, LENGTH / 2 - 1.9 },
          scale = { 1, 1, 0.8 }, color = palette.ruby,
        },
        shapes.cylinder {
          radius = 0.8, height = 0.3, sides = 12, at = { 0, -0.7, LENGTH / 2 - 2.6 }, color = palette.turquoise,
          glows = true,
        },
      },
      shapes.box { size = { 0.9, 0.08, LENGTH - 3 }, at = { 0, -0.03, 0 }, color = palette.teal },
      sun = 0,
    },
    materials = { material.lit() },
  },
}
