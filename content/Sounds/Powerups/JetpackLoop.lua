return sound.drone(2, { peak = 0.7,
  sound.rumble {},
  sound.hiss { gain = 0.15 },
  sound.horn { pitch = 82, lowPass = 500, gain = 0.3, tremolo = { rate = 13, depth = 0.5 } },
})
