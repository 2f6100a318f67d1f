return sound.effect { peak = 0.7,
  sound.thump { pitch = { 160, 60 }, length = 0.15 },
  { wave = "Noise", bandPass = { 4200, 2600 }, resonance = 3, length = 0.45, attack = 0.005, release = 0.25, gain = 0.6 },
  sound.metal { pitch = 540, length = 0.5, gain = 0.3 },
}
