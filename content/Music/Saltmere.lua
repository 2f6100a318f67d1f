-- The harbour town's music: a jig for the quay, 32 bars at 112 beats a minute with each beat in three, in D. A tune
-- on the whistle, a lift into G, the tune again with the squeezebox under it, and the lift once more, which leads
-- back into the start.
local sections = {
  tune = { "D", "G", "D", "A", "D", "G", "A", "D" },
  lift = { "G", "D", "Em", "A", "G", "D", "A", "D" },
}
local order = { "tune", "lift", "tune", "lift" }

-- Each chord's root and fifth for the bass, and its voicing for the squeezebox's off-beats.
local CHORDS = {
  D = { root = "D2", fifth = "A2", voicing = "F#3+A3+D4" },
  G = { root = "G1", fifth = "D2", voicing = "G3+B3+D4" },
  A = { root = "A1", fifth = "E2", voicing = "E3+A3+C#4" },
  Em = { root = "E2", fifth = "B2", voicing = "E3+G3+B3" },
}

-- The tune, two bars a phrase, twelve steps a bar.
local WHISTLE = {
  tune = {
    "D5! . F#5 A5 . F#5 D5 . F#5 A5 - - | G5! . B5 D6 . B5 A5 . F#5 D5 - -",
    "A4! . D5 F#5 . D5 E5 . F#5 G5 . E5 | A5! . G5 F#5 . E5 D5 - - - . .",
    "D5! . F#5 A5 . F#5 D6 . B5 A5 - - | G5! . F#5 E5 . G5 F#5 . D5 E5 - -",
    "F#5! . E5 D5 . F#5 E5 . C#5 A4 . C#5 | D5! - - - . . D5? . . . . .",
  },
  lift = {
    "B5! . A5 G5 . A5 B5 . D6 B5 - - | A5! . G5 F#5 . E5 F#5 . A5 D5 - -",
    "E5! . G5 B5 . G5 E5 . G5 B5 . G5 | A5! . C#6 E6 . C#6 A5 - - E5 . G5",
    "B5! . A5 G5 . B5 D6 . B5 G5 - - | F#5! . A5 D6 . A5 F#5 . E5 D5 - -",
    "E5! . F#5 G5 . E5 C#5 . E5 A5 - - | D5! - - . A4? . D5 . . . . .",
  },
}

local bass, squeeze, whistle, under = {}, {}, {}, {}
for part, name in ipairs(order) do
  for _, chord in ipairs(sections[name]) do
    local c = CHORDS[chord]
    bass[#bass + 1] = ("%s . . %s . . %s . . %s . ."):format(c.root, c.fifth, c.root, c.fifth)
    squeeze[#squeeze + 1] = (". . X . . X? . . X . . X?"):gsub("X", c.voicing)
  end
  for _, phrase in ipairs(WHISTLE[name]) do
    whistle[#whistle + 1] = phrase
    -- The third part doubles the tune an octave down on the squeezebox; elsewhere it rests.
    under[#under + 1] = part == 3 and music.transpose(phrase, -12)
      or ". . . . . . . . . . . . | . . . . . . . . . . . ."
  end
end

-- A frame drum on the beats, a tambourine on the lilt, and a fuller drum in the lift.
local drum, tambourine = {}, {}
for _, name in ipairs(order) do
  for _ = 1, 8 do
    drum[#drum + 1] = name == "lift" and "x..o..x..o.o" or "x.....x..o.."
    tambourine[#tambourine + 1] = "..o..x..o..x"
  end
end

return music.loop { tempo = 112, swing = 0, peak = 0.8,
  music.drums { step = 1 / 3, lowTom = table.concat(drum), tambourine = table.concat(tambourine),
    kick = "x.....x....." },
  music.track { "upright bass", step = 1 / 3, reverb = 0.1, table.unpack(bass) },
  music.track { "accordion", step = 1 / 3, legato = 0.6, volume = 0.35, pan = -0.3, table.unpack(squeeze) },
  music.track { "nylon guitar", step = 1 / 3, volume = 0.4, pan = 0.35, table.unpack(squeeze) },
  music.track { "whistle", step = 1 / 3, volume = 0.7, pan = 0.1, table.unpack(whistle) },
  music.track { "accordion", step = 1 / 3, volume = 0.4, pan = -0.1, table.unpack(under) },
}
