return sound.effect { echo = { delay = 0.11, mix = 0.3 },
  sound.pop {},
  sound.run(sound.blip, "D5 F#5 A5 E6", 0.06, { at = 0.04 }),
  sound.run(sound.pluck, "D4 A4", 0.12, { at = 0.04, gain = 0.4 }),
  sound.zap { pitch = { 300, 2400 }, length = 0.3, gain = 0.3 },
}
