return sound.effect { peak = 0.6, echo = { delay = 0.07, mix = 0.3 },
  sound.zap { pitch = { 2400, 300 }, length = 0.18, gain = 0.6 },
  sound.whoosh { bandPass = { 800, 3000, 900 }, length = 0.2 },
}
