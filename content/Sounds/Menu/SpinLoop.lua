return sound.drone(1, { peak = 0.6,
  { wave = "Noise", bandPass = 2500, resonance = 2, gain = 0.6, tremolo = { rate = 16, depth = 0.9 } },
  { wave = "Triangle", pitch = 180, gain = 0.3, tremolo = { rate = 8, depth = 0.6 } },
})
