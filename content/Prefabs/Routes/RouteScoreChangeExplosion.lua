-- A puff of golden sparks at the runner's feet, gone a moment later.
return object "RouteScoreChangeExplosion" {
  RouteScoreChangeExplosion {},
  object "Sparks" {
    turn = { -90, 0, 0 },
    particles.burst {
      material = material.puff { tint = palette.sun },
      count = 14,
      lifetime = { 0.3, 0.5 },
      startSpeed = { 20, 40 },
      startSize = { 1.5, 3 },
      startColor = { palette.glow, palette.sun },
      colorOverLife = particles.FADE_OUT,
      sizeOverLife = particles.POP,
      playsWhenEnabled = true,
    },
  },
}
