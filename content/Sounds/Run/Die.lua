-- The crash lands with the runner's stumble and the horn comes after it. Louder, or with the crash at full weight, the
-- two together lift the mix far over the limiter's ceiling and the music ducks under the crash.
return sound.effect { peak = 0.4, reverb = { time = 0.8, mix = 0.2 },
  sound.crash { length = 0.5, gain = 0.5 },
  sound.run(sound.horn, "E4 C4 A3", 0.16, { at = 0.15, length = 0.22, gain = 0.5 }),
}
