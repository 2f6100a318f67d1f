return sound.effect { peak = 0.8,
  sound.thump { pitch = { 180, 60 }, length = 0.2 },
  sound.wood { pitch = "E3", length = 0.25, gain = 0.6 },
  sound.scuff { length = 0.2, gain = 2 },
}
