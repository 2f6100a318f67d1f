return sound.effect { peak = 0.75, reverb = { time = 0.6, mix = 0.2 },
  sound.run(sound.bell, "C6 E6 G6 C7", 0.07, { length = 0.6 }),
  sound.pop { gain = 0.5 },
}
