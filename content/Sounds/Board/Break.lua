-- The board bursts instead of the runner: a bang, splinters and a falling fizz.
return sound.effect { peak = 0.75,
  sound.thump {},
  sound.crash { length = 0.5 },
  sound.zap { pitch = { 1600, 120 }, length = 0.4, gain = 0.35 },
}
