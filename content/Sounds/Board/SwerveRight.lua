return sound.effect { peak = 0.6,
  sound.whoosh { bandPass = { 450, 2200, 700 }, length = 0.25 },
  sound.hiss { highPass = 3000, length = 0.25, gain = 0.25 },
}
