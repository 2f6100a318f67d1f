return sound.drone(2, { peak = 0.6,
  { wave = "Brown", lowPass = 250, gain = 1, tremolo = { rate = 5, depth = 0.9 } },
  { wave = "Pink", bandPass = 1400, resonance = 1.5, gain = 0.4, tremolo = { rate = 5, depth = 0.95 } },
})
