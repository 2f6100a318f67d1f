return sound.effect { peak = 0.6, reverb = { time = 0.4, mix = 0.12 },
  sound.run(sound.bell, "G5 D6", 0.05, { length = 0.4 }),
  sound.click { gain = 0.4 },
}
