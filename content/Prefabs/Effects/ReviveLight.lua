-- A flash of light across the whole view as a revive begins, just in front of the run's camera.
return object "ReviveLight" {
  at = { 0, 0, 12 },
  active = false,
  object "Flash" {
    turn = { 180, 0, 0 },
    particles.burst {
      material = material.spark { tint = "#FFFFFF" }, count = 40, lifetime = { 0.25, 0.5 }, startSpeed = { 10, 30 },
      startSize = { 2, 5 }, startColor = { palette.glow, "#FFFFFF", palette.sun }, colorOverLife = particles.FADE_OUT,
      sizeOverLife = particles.POP,
    },
  },
}
