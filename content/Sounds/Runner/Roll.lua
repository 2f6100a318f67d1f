return sound.effect { peak = 0.65,
  sound.whoosh { bandPass = { 300, 900, 250 }, length = 0.4 },
  sound.rumble { length = 0.35, attack = 0.03, release = 0.2, gain = 0.8 },
}
