return sound.effect { peak = 0.9, reverb = { time = 0.6, mix = 0.15 },
  sound.crash { length = 0.8 },
  sound.metal { pitch = 180, length = 0.9 },
  sound.thump { pitch = { 120, 35 }, length = 0.35, gain = 1.5 },
}
