-- The soft dark patch under a character's feet, which tells how high a jump is.
return object "BlobShadow" {
  at = { 0, -0.15, 0 }, -- Just above the ground, which lies a skin below the feet.
  MeshRenderer {
    mesh = shapes.mesh { sun = 0, shapes.cylinder { radius = 3.2, height = 0.02, sides = 20, color = palette.fade(palette.blueBlack, 0.45) } },
    materials = { material.shadow() },
  },
}
