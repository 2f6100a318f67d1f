return sound.effect { peak = 0.6,
  sound.blip { pitch = "E6", length = 0.04, decay = 0.08 },
  sound.click { gain = 0.3 },
}
