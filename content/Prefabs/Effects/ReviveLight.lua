-- A burst of light as a revive begins. It rides on the run's camera, placed where the running camera sees the
-- runner's back, 4.5 behind her middle at chest height: the camera stands 33 up and 33 behind her and looks 21.5
-- degrees down. Its sparks fly out from a small ring across the picture, streaking as they go, so that the burst
-- spreads round her like rays without ever coming nearer the camera than she stands; she hides the ones behind her,
-- and each stays well under her size. The ring is squashed to spread wider than high, so that the rays that fly down
-- end above the track rather than vanishing into it along a straight edge.
return object "ReviveLight" {
  at = { 0, -12.3, 45.2 },
  active = false,
  object "Flash" { scale = { 1, 0.6, 1 },
    particles.burst {
      material = material.spark { tint = "#FFFFFF" }, count = 120, shape = "Ring", radius = 1.5,
      lifetime = { 0.35, 0.65 }, startSpeed = { 12, 26 }, drag = 0.8, startSize = { 0.7, 1.6 },
      startColor = { palette.glow, "#FFFFFF", palette.sun }, colorOverLife = particles.FADE_OUT,
      sizeOverLife = particles.POP, facing = "Motion", stretch = 0.1,
    },
  },
}
