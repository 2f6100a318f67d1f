return sound.effect { peak = 0.6,
  sound.thump { pitch = { 140, 60 }, length = 0.09, gain = 0.8 },
  sound.scuff { bandPass = { 1900, 700 }, length = 0.07 },
}
