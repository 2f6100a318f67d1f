-- The board hums up under the runner's feet: a rising zap over a swell of air.
return sound.effect { peak = 0.6,
  sound.zap { pitch = { 300, 1800 }, length = 0.28, gain = 0.4 },
  sound.whoosh { bandPass = { 300, 2600, 800 }, length = 0.35 },
  sound.run(sound.blip, "C5 G5 C6", 0.06),
}
