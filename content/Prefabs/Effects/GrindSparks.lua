-- Sparks that fly back off a board's edge while it grinds along a train's roof.
return object "GrindSparks" {
  object "Sparks" {
    at = { 0, 0.3, -2 }, turn = { 200, 0, 0 },
    particles.stream {
      material = material.spark { tint = palette.yolk }, rate = 60, lifetime = { 0.12, 0.25 }, startSpeed = { 25, 45 },
      startSize = { 0.35, 0.7 }, startColor = { palette.glow, palette.sun, palette.orange }, acceleration = { 0, -80, 0 },
      colorOverLife = particles.FADE_OUT, stretch = 0.05, shape = "Cone", coneAngle = 25, playsWhenEnabled = true,
      worldSpace = true,
    },
  },
}
