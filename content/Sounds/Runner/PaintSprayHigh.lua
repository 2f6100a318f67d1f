return sound.effect { peak = 0.45,
  sound.hiss { highPass = 4500, lowPass = 12000, length = 0.3, gain = 1 },
}
