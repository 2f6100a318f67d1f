return sound.drone(2, { peak = 0.6,
  { wave = "Sine", pitch = 220, gain = 0.6, tremolo = { rate = 5, depth = 0.4 } },
  { wave = "Sine", pitch = 331, gain = 0.3, tremolo = { rate = 3, depth = 0.5 } },
  { wave = "Triangle", pitch = 110, gain = 0.4, vibrato = { rate = 2, depth = 0.1 } },
})
