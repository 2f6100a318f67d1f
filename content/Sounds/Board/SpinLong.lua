return sound.effect { peak = 0.55,
  sound.whoosh { bandPass = { 400, 1800, 2600, 600 }, length = 0.55, gain = { 0, 1.5, 1, 1.5, 0 } },
}
