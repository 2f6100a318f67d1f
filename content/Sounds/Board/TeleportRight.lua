return sound.effect { peak = 0.6, echo = { delay = 0.07, mix = 0.3 },
  sound.zap { pitch = { 2200, 280 }, length = 0.18, gain = 0.6 },
  sound.whoosh { bandPass = { 750, 2800, 850 }, length = 0.2 },
}
