return sound.effect { peak = 0.85, echo = { delay = 0.09, mix = 0.25 },
  sound.rumble { length = 0.9, gain = 2 },
  sound.zap { pitch = { 240, 2600 }, length = 0.7, gain = 0.5 },
  sound.hiss { length = 0.8, gain = 0.5 },
  sound.run(sound.bell, "G5 D6", 0.1, { at = 0.3, length = 0.4, gain = 0.3 }),
}
