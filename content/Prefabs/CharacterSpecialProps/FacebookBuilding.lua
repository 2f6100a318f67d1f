-- The little town house that stands at the feet of the social network's reward character, on its right: a blue house
-- with a white roof, lit windows and a red door, about knee high.

offer("special prop", "FacebookBuilding")

local X = 3.2  -- Beside the right foot, clear of the legs as they move.

return object "FacebookBuilding" {
  FacebookBuilding {},
  object "House" {
    MeshRenderer {
      mesh = shapes.mesh {
        shapes.box { size = { 2.6, 2.4, 2.2 }, bevel = 0.2, at = { X, 1.2, 0 }, color = palette.boston },
        shapes.box { size = { 3, 0.45, 2.5 }, bevel = 0.15, at = { X, 2.55, 0 }, color = palette.white },
        shapes.box { size = { 1.8, 0.8, 1.6 }, bevel = 0.3, at = { X, 3.1, 0 }, color = palette.white },
        shapes.box { size = { 0.6, 0.6, 0.1 }, bevel = 0.08, at = { X - 0.7, 1.5, 1.1 }, color = palette.glow },
        shapes.box { size = { 0.6, 0.6, 0.1 }, bevel = 0.08, at = { X + 0.7, 1.5, 1.1 }, color = palette.glow },
        shapes.box { size = { 0.7, 1.1, 0.1 }, bevel = 0.08, at = { X, 0.55, 1.1 }, color = palette.ruby },
        sun = 0,
      },
      materials = { material.lit() },
    },
  },
}
