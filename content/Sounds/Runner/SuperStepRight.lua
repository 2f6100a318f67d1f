return sound.effect { peak = 0.65,
  sound.thump { pitch = { 150, 65 }, length = 0.1 },
  sound.boing { pitch = { 240, 480 }, length = 0.12, gain = 0.3 },
  sound.scuff { length = 0.06, gain = 1.5 },
}
