return sound.effect { peak = 0.55,
  sound.whoosh { bandPass = { 330, 1500, 470 }, length = 0.22 },
}
