return sound.effect { peak = 0.9, reverb = { time = 0.7, mix = 0.2 },
  sound.thump { gain = 1.5 },
  sound.crash {},
  sound.metal { at = 0.01 },
  sound.run(sound.wood, "D4 . A3 . . F3", 0.06, { at = 0.2, gain = 0.25 }),
}
