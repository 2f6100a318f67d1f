return sound.effect { peak = 0.7,
  { wave = "Pink", bandPass = { 3500, 2200 }, resonance = 1.2, length = 0.45, attack = 0.01, release = 0.25, tremolo = { rate = 23, depth = 0.7 }, gain = 2 },
  sound.thump { pitch = { 140, 60 }, length = 0.12, gain = 0.5 },
}
