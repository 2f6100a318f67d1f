return sound.effect { peak = 0.75, echo = { delay = 0.1, mix = 0.2 },
  sound.zap { pitch = { 1800, 200 }, length = 0.4, gain = 0.5 },
  sound.run(sound.blip, "C6 G5 E5 C5", 0.07),
}
