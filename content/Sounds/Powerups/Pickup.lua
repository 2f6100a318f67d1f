return sound.effect { peak = 0.75, echo = { delay = 0.11, mix = 0.3 },
  sound.pop {},
  sound.run(sound.blip, "D5 F#5 A5 E6", 0.06, { at = 0.04 }),
}
