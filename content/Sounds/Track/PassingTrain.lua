return sound.drone(2, { peak = 0.7,
  sound.rumble { lowPass = 200 },
  { wave = "Pink", bandPass = 900, resonance = 1.2, gain = 0.3, tremolo = { rate = 3, depth = 0.6 } },
  sound.horn { pitch = 55, lowPass = 300, gain = 0.2 },
})
