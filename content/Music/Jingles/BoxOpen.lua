-- A reward box springs open.
return music.jingle { tempo = 150,
  music.track { "glockenspiel", step = 1 / 4, "C5 E5 G5 C6 E6 G6 C7! - - -" },
  music.track { "strings", step = 1, volume = 0.5, "C4+E4+G4 - -" },
  music.drums { step = 1 / 4, snare = "oooooooo", crash = "......x." },
}
