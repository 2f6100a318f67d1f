-- The runner gets up again.
return music.jingle { tempo = 120,
  music.track { "harp", step = 1 / 4, "C4 G4 C5 E5 G5 C6 E6 G6 C7! - - -" },
  music.track { "choir", step = 1, volume = 0.45, ". C4+E4+G4 - -" },
  music.drums { step = 1, crash = "..x." },
}
