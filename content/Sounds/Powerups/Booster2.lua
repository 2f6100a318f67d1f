return sound.effect { peak = 0.7, reverb = { time = 0.5, mix = 0.15 },
  sound.run(sound.bell, "C6 E6 G6", 0.07, { length = 0.5 }),
}
