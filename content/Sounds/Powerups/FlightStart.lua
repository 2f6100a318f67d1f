return sound.effect { peak = 0.8, echo = { delay = 0.1, mix = 0.25 },
  sound.zap { pitch = { 250, 2000 }, length = 0.35, gain = 0.6 },
  sound.run(sound.blip, "C5 E5 G5 C6", 0.06, { at = 0.05 }),
  sound.rumble { length = 0.6, gain = 0.8 },
}
