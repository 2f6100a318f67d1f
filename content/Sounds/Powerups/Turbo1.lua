return sound.effect { peak = 0.75,
  sound.rumble { length = 0.7, gain = 2 },
  sound.zap { pitch = { 200, 1200 }, length = 0.5, gain = 0.5 },
}
