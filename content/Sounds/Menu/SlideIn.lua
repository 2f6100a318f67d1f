return sound.effect { peak = 0.55,
  sound.whoosh { bandPass = { 600, 2000, 900 }, length = 0.25 },
  sound.run(sound.blip, "A5 E6", 0.06, { at = 0.15, gain = 0.6 }),
}
