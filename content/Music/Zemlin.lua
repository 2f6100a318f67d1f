-- The theme's music: 32 bars at 126 beats a minute, a little over a minute, in F. A verse, a lift, the verse again
-- with the lead an octave up, and a lighter bridge that leads back into the start.
local sections = {
  verse = { "F", "D", "Bb", "C", "F", "D", "Bb", "C" },
  lift = { "Bb", "C", "A", "D", "Bb", "C", "G", "C" },
  bridge = { "G", "Bb", "F", "C", "G", "Bb", "D", "C" },
}
local order = { "verse", "lift", "verse", "bridge" }

-- Each chord's root for the bass, and its voicing for the keys.
local CHORDS = {
  F = { root = "F2", fifth = "C3", voicing = "A3+C4+F4" },
  D = { root = "D2", fifth = "A2", voicing = "A3+D4+F4" },
  Bb = { root = "Bb1", fifth = "F2", voicing = "Bb3+D4+F4" },
  C = { root = "C2", fifth = "G2", voicing = "G3+C4+E4" },
  A = { root = "A1", fifth = "E2", voicing = "A3+C4+E4" },
  G = { root = "G1", fifth = "D2", voicing = "Bb3+D4+G4" },
}

-- The lead, two bars a phrase.
local LEAD = {
  verse = {
    "C5! . A4 C5 . F5 - E5 | D5! . A4 D5 . F5 - A5", "G5! . F5 D5 . Bb4 D5 F5 | E5! - G5 - . . . .",
    "C5! . A4 C5 . F5 - G5 | A5! . F5 D5 . A4 D5 E5", "F5! . D5 Bb4 . D5 G5 F5 | E5! C5 . G4 . Bb4? A4? G4?",
  },
  lift = {
    "D5! - F5 - Bb5 - A5 G5 | E5! - G5 - C6 - Bb5 A5", "C#5! - E5 - A5 - G5 F5 | F5! - E5 - D5 - . .",
    "D5! - F5 - Bb5 - A5 G5 | G5! - E5 - C6 - Bb5 A5", "Bb4! - D5 - G5 - F5 D5 | E5! - - - G5 - E5 C5",
  },
  bridge = {
    "G4 . Bb4 . D5 . . . | F5 . D5 . Bb4 . . .", "A4 . C5 . F5 . . . | E5 . G5 . C5 . . .",
    "G4 . Bb4 . D5 . . . | F5 . D5 . Bb4 . . .", "F#4 . A4 . D5 . . . | E5 . G5 . Bb5 A5 G5 E5",
  },
}

local bass, keys, lead, pad = {}, {}, {}, {}
for part, name in ipairs(order) do
  for _, chord in ipairs(sections[name]) do
    local c = CHORDS[chord]
    bass[#bass + 1] = ("%s . %s %s . %s %s ."):format(c.root, c.root, c.fifth, c.root, c.fifth)
    keys[#keys + 1] = (". X . X? . X . X?"):gsub("X", c.voicing)
    pad[#pad + 1] = c.voicing .. " - - - - - - -"
  end
  for _, phrase in ipairs(LEAD[name]) do
    lead[#lead + 1] = part == 3 and music.transpose(phrase, 12) or phrase
  end
end

-- The bridge drops the kick to half time; the rest keeps the groove.
local kick, clap = {}, {}
for _, name in ipairs(order) do
  for _ = 1, 8 do
    kick[#kick + 1] = name == "bridge" and "x.......x......." or "x...x...x...x..."
    clap[#clap + 1] = "....x.......x..o"
  end
end

return music.loop { tempo = 126, swing = 0.12, peak = 0.8,
  music.drums { kick = table.concat(kick), clap = table.concat(clap), openHat = "..o.", shaker = "oo" },
  music.track { "finger bass", reverb = 0, table.unpack(bass) },
  music.track { "electric piano", legato = 0.5, volume = 0.45, pan = -0.35, table.unpack(keys) },
  music.track { "strings", volume = 0.25, pan = 0.1, legato = 1, table.unpack(pad) },
  music.track { "marimba", pan = 0.25, volume = 0.75, table.unpack(lead) },
}
