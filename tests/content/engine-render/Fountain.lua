return object "Fountain" {
  particles.burst {
    material = material.puff { tint = "#00FF00", values = { _Hardness = 10 } },
    count = 5,
    lifetime = 2,
    startSize = 40,
    startColor = palette.hex "FFFFFF",
    colorOverLife = { "#FFFFFF", "#000000" },
    sizeOverLife = { 1, 0 },
  },
  object "Ribbon" { particles.trail { material = material.additive(), startWidth = 3 } },
}
