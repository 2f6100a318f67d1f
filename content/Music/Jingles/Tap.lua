-- A tap during a celebration.
return music.jingle { tempo = 160,
  music.track { "xylophone", step = 1 / 4, "E5 G5 C6! - -" },
  music.track { "vibraphone", step = 1 / 2, volume = 0.5, "C5+E5 - -" },
}
