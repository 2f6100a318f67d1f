return sound.effect { peak = 0.55,
  sound.whoosh { bandPass = { 500, 2200, 700 }, length = 0.35 },
}
