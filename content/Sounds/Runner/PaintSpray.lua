return sound.effect { peak = 0.45,
  sound.hiss { highPass = 2500, lowPass = 9000, length = 0.45, gain = 1 },
  sound.click { at = 0, gain = 0.2 },
}
