-- The board bursting under the runner when it takes a crash in the runner's place: chunks of deck fly out and fall,
-- with a flash of sparks. The board plays the chunks; the sparks start as the effect is switched on.
return object "BoardCrash" {
  active = false,
  at = { 0, 1, 0 },
  particles.burst {
    material = material.puff { tint = "#FFFFFF" }, count = 24, lifetime = { 0.4, 0.8 }, startSpeed = { 18, 36 },
    startSize = { 2, 3.6 }, startColor = { palette.sun, palette.teal, palette.ruby, palette.white },
    acceleration = { 0, -120, 0 }, colorOverLife = particles.FADE_OUT, sizeOverLife = particles.SHRINK, spin = { -360, 360 },
    worldSpace = true,
  },
  object "Sparks" {
    particles.burst {
      material = material.spark { tint = palette.yolk }, count = 30, lifetime = { 0.15, 0.35 }, startSpeed = { 30, 60 },
      startSize = { 0.4, 0.9 }, startColor = { palette.glow, palette.sun }, colorOverLife = particles.FADE_OUT,
      stretch = 0.04, playsWhenEnabled = true, worldSpace = true,
    },
  },
}
