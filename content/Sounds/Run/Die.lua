return sound.effect { peak = 0.6, reverb = { time = 0.8, mix = 0.2 },
  sound.crash { length = 0.5 },
  sound.run(sound.horn, "E4 C4 A3", 0.16, { at = 0.15, length = 0.22, gain = 0.5 }),
}
