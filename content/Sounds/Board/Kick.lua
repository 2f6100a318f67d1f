return sound.effect { peak = 0.7,
  sound.wood { pitch = "D4", length = 0.18 },
  sound.click { gain = 0.6 },
  sound.thump { pitch = { 200, 80 }, length = 0.08, gain = 0.5 },
}
