return sound.effect { peak = 0.65,
  sound.run(sound.blip, "E6 B5 G5 D5", 0.07),
  sound.zap { pitch = { 1500, 250 }, length = 0.3, gain = 0.3 },
}
