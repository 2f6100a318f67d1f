-- A low puff of dust that spreads round the feet where a fall lands on the ground: smaller than a roll's, and flat, so
-- that it reads as the landing's weight and not as a crash. It travels with the runner, since dust left where it rose
-- is behind the camera before it has grown. The theme colours it as it does a roll's dust.
return object "LandingDust" {
  RollImpactColorControl {
    _rollImpactRockRenderer = ref("Pebbles", ParticleEmitter), _rollImpactDustParticles = ref("Puff", ParticleEmitter),
  },
  object "Puff" {
    at = { 0, 0.8, 0 }, turn = { -90, 0, 0 },
    particles.burst {
      material = material.puff { tint = "#E8DCC0" }, count = 9, shape = "Cone", coneAngle = 88,
      lifetime = { 0.25, 0.4 }, startSpeed = { 24, 34 }, startSize = { 1.2, 2 },
      startColor = { "#F4EAD2CC", "#DCC9A4CC" }, colorOverLife = particles.FADE_OUT, sizeOverLife = { 0.6, 1.2, 1.4 },
      drag = 9, playsWhenEnabled = true,
    },
  },
  object "Pebbles" {
    at = { 0, 0.8, 0 }, turn = { -90, 0, 0 },
    particles.burst {
      material = material.puff { tint = palette.slate, values = { _Hardness = 12 } }, count = 4, shape = "Cone",
      coneAngle = 50, lifetime = { 0.3, 0.4 }, startSpeed = { 10, 16 }, startSize = { 0.4, 0.7 },
      acceleration = { 0, -160, 0 },
      colorOverLife = { { 1, 1, 1, 1 }, { 1, 1, 1, 1 }, { 1, 1, 1, 0 } }, playsWhenEnabled = true,
    },
  },
}
