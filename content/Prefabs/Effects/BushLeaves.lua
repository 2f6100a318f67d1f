-- Leaves thrown up as the runner pushes through a bush; they tumble and fall away behind.
return object "BushLeaves" {
  object "Leaves" {
    at = { 0, 6, 0 }, turn = { -90, 0, 0 },
    particles.burst {
      material = material.puff { tint = "#FFFFFF" }, count = 18, lifetime = { 0.5, 0.9 }, startSpeed = { 12, 24 },
      startSize = { 0.9, 1.6 }, startColor = { palette.grass, palette.lime, palette.spring }, acceleration = { 0, -40, 0 },
      colorOverLife = particles.FADE_OUT, spin = { -360, 360 }, playsWhenEnabled = true, worldSpace = true,
    },
  },
}
