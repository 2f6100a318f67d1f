return sound.effect { peak = 0.8,
  sound.rumble { length = 0.8, gain = 2 },
  sound.zap { pitch = { 220, 1800 }, length = 0.6, gain = 0.5 },
  sound.hiss { length = 0.7, gain = 0.4 },
}
