local chords = { "A3+C4+F4", "A3+D4+F4", "Bb3+D4+F4", "G3+C4+E4" }
local stabs = {}
for bar, chord in ipairs(chords) do
  stabs[bar] = (". X . X? . X . X?"):gsub("X", chord)
end

return music.loop { tempo = 126, swing = 0.12,
  music.drums { kick = "x...x...x...x...", clap = "....x.......x..o", openHat = "..o.", shaker = "oo" },
  music.track { "finger bass", reverb = 0,
    "F2 . F2 C2 . F2 E2 . | D2 . D2 A1 . D2 C2 . | Bb1 . Bb1 F2 . Bb1 B1 . | C2 . C2 G2 . C2 D2 E2" },
  music.track { "electric piano", legato = 0.5, volume = 0.5, pan = -0.35, table.unpack(stabs) },
  music.track { "marimba", pan = 0.25,
    "C5! . A4 C5 . F5 - E5 | D5! . A4 D5 . F5 - A5 | G5! . F5 D5 . Bb4 D5 F5 | E5! - G5 - . . . .",
    "C5! . A4 C5 . F5 - G5 | A5! . F5 D5 . A4 D5 E5 | F5! . D5 Bb4 . D5 G5 F5 | E5! C5 . G4 . Bb4? A4? G4?" },
}
