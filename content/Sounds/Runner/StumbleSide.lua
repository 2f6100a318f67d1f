return sound.effect { peak = 0.8,
  sound.metal { pitch = 260, length = 0.35, gain = 0.7 },
  sound.thump { pitch = { 170, 60 }, length = 0.15 },
  sound.scuff { length = 0.15, gain = 2 },
}
