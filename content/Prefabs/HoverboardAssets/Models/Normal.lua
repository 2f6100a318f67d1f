-- The plain board that every player owns: a rounded deck in the game's sunny yellow with a teal stripe, red grip
-- spots at nose and tail, and two glowing pads underneath that tell it hovers. Its top lies at the runner's soles.

local RADIUS = 1.9  -- Half the deck's width; the nose and tail are half discs of it.
local MIDDLE = 7.2  -- Length of the straight part of the deck.

return object "Normal" {
  MeshRenderer {
    mesh = shapes.mesh {
      shapes.box { size = { 2 * RADIUS, 0.5, MIDDLE }, bevel = 0.2, at = { 0, -0.3, 0 }, color = palette.sun },
      shapes.group {
        mirror = "z",
        shapes.cylinder {
          radius = RADIUS, height = 0.5, bevel = 0.2, sides = 20, at = { 0, -0.3, MIDDLE / 2 }, color = palette.sun,
        },
        shapes.cylinder {
          radius = 1.1, height = 0.1, sides = 16, at = { 0, -0.02, MIDDLE / 2 + 0.2 }, color = palette.ruby,
        },
        shapes.cylinder {
          radius = 0.8, height = 0.3, sides = 12, at = { 0, -0.7, MIDDLE / 2 - 0.6 }, color = palette.turquoise,
          glows = true,
        },
      },
      shapes.box { size = { 0.9, 0.08, MIDDLE - 1.6 }, at = { 0, -0.03, 0 }, color = palette.teal },
      sun = 0,
    },
    materials = { material.lit() },
  },
}
