-- The can in the runner's right hand while she paints in the menu. Its mist starts and stops with the strokes of her
-- clip, which the model's keyframe effects time.

return object "SprayCan" {
  object "Can" {
    at = { 0, -0.55, 0.35 },
    MeshRenderer {
      mesh = shapes.mesh {
        shapes.cylinder { radius = 0.42, height = 1.5, bevel = 0.1, sides = 12, color = palette.bubblegum },
        shapes.cylinder { radius = 0.3, height = 0.25, at = { 0, 0.85, 0 }, sides = 10, color = palette.white },
        shapes.box { size = { 0.16, 0.16, 0.2 }, at = { 0, 1.02, 0.12 }, color = palette.midnight },
        shapes.cylinder { radius = 0.44, height = 0.35, at = { 0, -0.2, 0 }, sides = 12, color = palette.sun },
        sun = 0,
      },
      materials = { material.lit() },
    },
    object "Mist" {
      at = { 0, 1.02, 0.25 },
      particles.stream {
        material = material.puff { tint = palette.bubblegum },
        rate = 40,
        lifetime = { 0.3, 0.5 },
        startSpeed = { 6, 10 },
        startSize = { 0.4, 0.8 },
        startColor = { palette.pink, palette.bubblegum },
        colorOverLife = particles.FADE_OUT,
        sizeOverLife = { 0.5, 1.2, 1.6 },
      },
    },
  },
}
