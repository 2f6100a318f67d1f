-- A steady A, then a slide up two octaves at half the height, with one echo of both.
return sound.effect { peak = 0.6, echo = { delay = 1, mix = 0.25, feedback = 0 },
  { pitch = "A4", length = 0.25 },
  { at = 0.3, pitch = { 200, 800 }, length = 0.6, gain = 0.5 },
}
