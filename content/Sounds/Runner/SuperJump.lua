return sound.effect { peak = 0.75, reverb = { time = 0.5, mix = 0.15 },
  sound.boing { pitch = { 160, 640 }, length = 0.35 },
  sound.whoosh { at = 0.03, bandPass = { 500, 3200 }, length = 0.35 },
  sound.run(sound.bell, "E6 B6", 0.05, { at = 0.08, length = 0.3, gain = 0.25 }),
}
