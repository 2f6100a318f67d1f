return sound.effect { peak = 0.65,
  sound.thump { pitch = { 160, 70 }, length = 0.1 },
  sound.boing { pitch = { 260, 520 }, length = 0.12, gain = 0.3 },
  sound.scuff { length = 0.06, gain = 1.5 },
}
