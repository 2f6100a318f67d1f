return sound.effect { peak = 0.55,
  sound.whoosh { bandPass = { 350, 1600, 500 }, length = 0.22 },
}
