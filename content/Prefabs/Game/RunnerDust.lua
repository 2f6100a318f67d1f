-- The dust that the runner's feet kick up along the ballast, made under the model when it is first wanted.
return object "RunnerDust" {
  object "Dust" {
    turn = { -60, 180, 0 },
    particles.stream {
      material = material.puff { tint = "#D9C7A3" }, rate = 18, lifetime = { 0.3, 0.5 }, startSpeed = { 3, 7 },
      startSize = { 1.5, 2.6 }, startColor = { "#E6D6B4", "#CDB792" }, colorOverLife = particles.FADE_OUT,
      sizeOverLife = { 0.5, 1, 1.3 }, shape = "Cone", coneAngle = 30, worldSpace = true, playsWhenEnabled = false,
    },
  },
}
