return sound.effect { peak = 0.6,
  sound.scuff { bandPass = { 2200, 800 }, length = 0.1 },
  sound.whoosh { bandPass = { 600, 1800, 500 }, length = 0.18, gain = { 0, 1, 0 } },
}
