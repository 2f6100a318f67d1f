-- The soft dark patch under the runner. It follows the hip across the ground and stays there while she is in the air;
-- the run hides it while she is off the ground.

-- The shader fades a quad out toward the circle inside it, darkest in the middle.
local RADIUS = 3.2
local DARKEST = 0.5

return object "BlobShadow" {
  PointConstraint {},
  -- The menus' freeze display fades the shadow that goes by this name.
  object "shadowPlane_blob" {
    at = { 0, 0.12, 0.3 },
    MeshRenderer {
      mesh = shapes.mesh {
        shapes.quad {
          size = { 2 * RADIUS, 2 * RADIUS }, turn = { 90, 0, 0 }, color = palette.fade(palette.blueBlack, DARKEST),
        },
        sun = 0, occlusion = 0,
      },
      materials = { material.shadow() },
    },
  },
}
