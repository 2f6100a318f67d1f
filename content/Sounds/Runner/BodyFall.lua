return sound.effect { peak = 0.8,
  sound.thump { pitch = { 110, 40 }, length = 0.3, gain = 1.5 },
  sound.scuff { bandPass = { 1200, 400 }, length = 0.25, gain = 2 },
  sound.thump { at = 0.14, pitch = { 90, 40 }, length = 0.15, gain = 0.6 },
}
