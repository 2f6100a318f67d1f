-- The pogo stick that the runner bounces on, hung at the rig's first attach point, which stands at her feet: the pegs
-- are at her soles, the spring below them and the handlebar before her chest, clear of the face.

local POLE = palette.chrome
local BODY = palette.amethyst

return object "Pogostick" {
  MeshRenderer {
    -- The model sets the stick at its node itself, so the offset lies in the mesh.
    mesh = shapes.mesh {
      shapes.group {
        at = { 0, 0, 1.6 },
      -- The rubber foot and the spring's coils.
      shapes.sphere { radius = 0.45, scale = { 1, 0.6, 1 }, at = { 0, -1.9, 0 }, color = palette.stroking },
      shapes.cylinder { radius = 0.2, height = 2.0, at = { 0, -0.9, 0 }, color = POLE },
      shapes.torus { radius = 0.45, thickness = 0.16, sides = 10, steps = 5, at = { 0, -1.3, 0 }, color = palette.sun },
      shapes.torus { radius = 0.45, thickness = 0.16, sides = 10, steps = 5, at = { 0, -0.85, 0 }, color = palette.sun },
      shapes.torus { radius = 0.45, thickness = 0.16, sides = 10, steps = 5, at = { 0, -0.4, 0 }, color = palette.sun },
      -- The body of the stick, the foot pegs and the handlebar with its grips.
      shapes.cylinder { radius = 0.38, height = 3.2, bevel = 0.1, at = { 0, 1.6, 0 }, color = BODY, top = palette.lavender },
      shapes.box { size = { 3.2, 0.3, 0.7 }, bevel = 0.1, at = { 0, 0.15, 0 }, color = palette.iron },
      shapes.cylinder { radius = 0.2, height = 3.4, at = { 0, 4.8, 0 }, color = POLE },
      shapes.cylinder { radius = 0.16, height = 3.6, turn = { 0, 0, 90 }, at = { 0, 6.5, 0 }, color = POLE },
      shapes.cylinder { radius = 0.26, height = 0.9, turn = { 0, 0, 90 }, at = { 1.5, 6.5, 0 }, mirror = "x", color = palette.ruby },
      },
      sun = 0,
    },
    materials = { material.lit() },
  },
}
