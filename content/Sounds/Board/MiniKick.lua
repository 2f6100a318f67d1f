return sound.effect { peak = 0.55,
  sound.wood { pitch = "A4", length = 0.12 },
  sound.click { gain = 0.4 },
}
