-- Sparks that twinkle over the icon of the social-network cells, drawn into the cell's star picture by a camera of
-- its own. That camera sees only from half a unit to two in front of it, so the sparks stand a little over a unit
-- ahead of it, where its picture is some 34 of the anchor's units high.
return object "IconStars" {
  object "Sparks" { at = { 0, -14, 0 }, turn = { -90, 0, 0 },
    particles.stream {
      material = material.spark { tint = palette.white }, rate = 5, lifetime = { 0.8, 1.4 }, startSpeed = { 4, 9 },
      startSize = { 2, 4 }, startColor = { palette.white, palette.glow }, colorOverLife = particles.FADE_IN_AND_OUT,
      sizeOverLife = particles.POP, shape = "Box", boxSize = { 30, 1, 4 }, playsWhenEnabled = true,
      unscaledTime = true,
    },
  },
}
