return sound.effect { peak = 0.6,
  sound.thump { pitch = { 125, 55 }, length = 0.09, gain = 0.8 },
  sound.scuff { bandPass = { 1600, 600 }, length = 0.07 },
}
