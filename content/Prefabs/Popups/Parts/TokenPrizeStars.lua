-- Golden sparks that rise and fade behind the token box's prize list, drawn into its picture by a camera of their own.
-- Sizes are in the render-texture anchor's units, about 170 from the middle of the picture to its top.
return object "TokenPrizeStars" { at = { 0, 30, 0 }, turn = { -90, 0, 0 },
  particles.stream {
    material = material.spark { tint = palette.sun }, rate = 24, lifetime = { 1.2, 2 }, startSpeed = { 70, 130 },
    startSize = { 14, 26 }, startColor = { palette.sun, palette.glow }, colorOverLife = particles.FADE_IN_AND_OUT,
    sizeOverLife = particles.POP, shape = "Cone", coneAngle = 50, playsWhenEnabled = true, unscaledTime = true,
  },
}
