return sound.effect { peak = 0.5,
  sound.whoosh { bandPass = { 700, 2600, 900 }, length = 0.2 },
}
