return sound.effect { peak = 0.7, reverb = { time = 0.6, mix = 0.2 },
  sound.run(sound.bell, "C6 E6 G6 C7 E7", 0.06, { length = 0.5 }),
}
