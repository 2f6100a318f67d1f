return sound.effect { peak = 0.75,
  sound.thump { pitch = { 150, 45 }, length = 0.2 },
  sound.scuff { bandPass = { 1400, 500 }, length = 0.14, gain = 2 },
}
