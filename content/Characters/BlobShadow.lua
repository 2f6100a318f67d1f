-- The soft dark patch under the runner. It follows the hip across the ground and stays there while she is in the air;
-- the run hides it while she is off the ground.

local function disc(radius, alpha)
  return shapes.cylinder {
    radius = radius, height = 0.02, sides = 20, color = palette.fade(palette.blueBlack, alpha),
  }
end

return object "BlobShadow" {
  PointConstraint {},
  -- The menus' freeze display fades the shadow that goes by this name.
  object "shadowPlane_blob" {
    at = { 0, 0.12, 0.3 },
    MeshRenderer {
      mesh = shapes.mesh { disc(3.2, 0.18), shapes.group { at = { 0, 0.01, 0 }, disc(2.3, 0.22) }, shapes.group {
        at = { 0, 0.02, 0 }, disc(1.4, 0.25) }, sun = 0, occlusion = 0 },
      materials = { material.shadow() },
    },
  },
}
