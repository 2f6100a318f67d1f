-- A burst of light as a revive begins. It rides on the run's camera, placed where the running camera sees the
-- runner's back, 4.5 behind her middle at chest height: the camera stands 33 up and 33 behind her and looks 21.5
-- degrees down. Its sparks stay well under her size and fly no farther than 7, so that she hides the ones behind her
-- and none comes near the camera, where even a small one fills the picture.
return object "ReviveLight" {
  at = { 0, -12.3, 45.2 },
  active = false,
  object "Flash" {
    particles.burst {
      material = material.spark { tint = "#FFFFFF" }, count = 60, lifetime = { 0.25, 0.5 }, startSpeed = { 6, 14 },
      startSize = { 0.8, 2.2 }, startColor = { palette.glow, "#FFFFFF", palette.sun }, colorOverLife = particles.FADE_OUT,
      sizeOverLife = particles.POP,
    },
  },
}
