return sound.effect { peak = 0.6,
  sound.scuff { bandPass = { 2000, 750 }, length = 0.1 },
  sound.whoosh { bandPass = { 550, 1700, 450 }, length = 0.18, gain = { 0, 1, 0 } },
}
