-- Sixteen a second, rising an octave as the count goes up: a rounded blip, since a square one turns shrill at the top.
return sound.effect { peak = 0.6,
  sound.blip { wave = "Triangle", pitch = "E6", length = 0.04, decay = 0.08 },
  sound.click { gain = 0.3 },
}
