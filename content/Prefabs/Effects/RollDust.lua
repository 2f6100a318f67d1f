-- A puff of dust where a roll lands on the ground, rolling out to both sides.
return object "RollDust" {
  object "Puff" {
    at = { 0, 0.8, 0 }, turn = { -90, 0, 0 },
    particles.burst {
      material = material.puff { tint = "#D9C7A3" }, count = 14, lifetime = { 0.35, 0.6 }, startSpeed = { 8, 16 },
      startSize = { 2, 3.5 }, startColor = { "#EADBB8", "#CDB792" }, colorOverLife = particles.FADE_OUT,
      sizeOverLife = { 0.5, 1.2, 1.5 }, drag = 4, playsWhenEnabled = true, worldSpace = true,
    },
  },
}
