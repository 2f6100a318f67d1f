-- The reward inside is shown.
local call = "G4 C5 E5 | G5! - E5 | C6! - - - - -"
return music.jingle { tempo = 140,
  music.track { "trumpet", step = 1 / 3, call },
  music.track { "glockenspiel", step = 1 / 3, volume = 0.4, pan = 0.3, music.transpose(call, 12) },
  music.track { "brass", step = 1, volume = 0.5, pan = -0.3, "C4+E4 G3+D4 C4+E4+G4 -" },
  music.drums { step = 1 / 3, snare = "oox x.x X", crash = "... ... x" },
}
