return sound.effect { peak = 0.7,
  sound.scuff { length = 0.08 },
  sound.whoosh { at = 0.02, bandPass = { 500, 2600 }, length = 0.25 },
}
