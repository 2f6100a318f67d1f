return sound.effect { peak = 0.6,
  sound.rumble { lowPass = 500, length = 0.45, attack = 0.02, release = 0.25 },
  sound.hiss { length = 0.4, gain = 0.3 },
}
