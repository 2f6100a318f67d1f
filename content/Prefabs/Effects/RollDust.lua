-- A puff of dust where a roll lands on the ground, rolling out to both sides, and a few pebbles of ballast kicked up
-- with it. The theme colours both: its rock colour paints the pebbles, and each puff takes a dust colour from its range.
return object "RollDust" {
  RollImpactColorControl {
    _rollImpactRockRenderer = ref("Pebbles", ParticleEmitter), _rollImpactDustParticles = ref("Puff", ParticleEmitter),
  },
  object "Puff" {
    at = { 0, 0.8, 0 }, turn = { -90, 0, 0 },
    particles.burst {
      material = material.puff { tint = "#D9C7A3" }, count = 14, lifetime = { 0.35, 0.6 }, startSpeed = { 8, 16 },
      startSize = { 2, 3.5 }, startColor = { "#EADBB8", "#CDB792" }, colorOverLife = particles.FADE_OUT,
      sizeOverLife = { 0.5, 1.2, 1.5 }, drag = 4, playsWhenEnabled = true, worldSpace = true,
    },
  },
  -- Small and hard-edged, they hop up and fall back under their own weight.
  object "Pebbles" {
    at = { 0, 0.8, 0 }, turn = { -90, 0, 0 },
    particles.burst {
      material = material.puff { tint = palette.slate, values = { _Hardness = 12 } }, count = 7, shape = "Cone",
      coneAngle = 40, lifetime = { 0.35, 0.5 }, startSpeed = { 14, 22 }, startSize = { 0.5, 0.9 },
      acceleration = { 0, -160, 0 },
      colorOverLife = { { 1, 1, 1, 1 }, { 1, 1, 1, 1 }, { 1, 1, 1, 0 } }, playsWhenEnabled = true, worldSpace = true,
    },
  },
}
