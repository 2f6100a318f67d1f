-- Golden sparks that rise and fade behind the token box's prize list, drawn into its picture by a camera of their own.
-- They are born along the board's foot, across its width, and fly up past its top. The popup places the root where
-- its camera looks, so the emitter's own place and aim are on a child.
return object "TokenPrizeStars" {
  object "Sparks" { at = { 0, -60, 0 }, turn = { -90, 0, 0 },
    particles.stream {
      material = material.spark { tint = palette.sun }, rate = 24, lifetime = { 1.2, 2 }, startSpeed = { 250, 400 },
      startSize = { 14, 26 }, startColor = { palette.sun, palette.glow }, colorOverLife = particles.FADE_IN_AND_OUT,
      sizeOverLife = particles.POP, shape = "Box", boxSize = { 400, 1, 20 }, playsWhenEnabled = true, unscaledTime = true,
    },
  },
}
