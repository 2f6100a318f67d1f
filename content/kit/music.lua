-- Music and jingles from note patterns, played on General MIDI instruments.
--
--     return music.loop { tempo = 132, swing = 0.1,
--       music.drums { kick = "x...x...x...x...", snare = "....X.......X..o", hat = "..x." },
--       music.track { "finger bass", step = 1 / 2, "C2 . C2 G2 | A1 - . E2" },
--       music.track { "marimba", step = 1 / 4, pan = 0.3, volume = 0.7, "C5! E5 G5 . C4+E4+G4 - - ." },
--     }
--
-- A pattern has one word a step, and `step` is in beats:
--   C4  F#3  Bb5   a note; C4 is middle C         C4+E4+G4   a chord
--   C4!  C4?       louder, softer                 -          holds the last note on
--   .              a rest                         |          a bar line, which only helps the eye
--
-- The piece is as long as its longest pattern, or as `beats` says. Shorter patterns repeat, and must fit in evenly,
-- which catches a miscounted bar.
--
-- A theme's music should be told apart from another's at once: by its tempo and swing, its drum kit (`kit = "brush"`),
-- its instruments, its key or mode, and its step (1 / 3 plays triplets, for a lilt in place of a drive). Keep it under
-- the effects: a loop's `peak` of 0.8 or so, heard at the music volume of the scene.

local music = {}

-- General MIDI programs, counted from 0. Any other can be given by its number.
local INSTRUMENTS = {
  ["piano"] = 0, ["electric piano"] = 4, ["clavinet"] = 7, ["celesta"] = 8, ["glockenspiel"] = 9, ["music box"] = 10,
  ["vibraphone"] = 11, ["marimba"] = 12, ["xylophone"] = 13, ["bells"] = 14, ["organ"] = 17, ["accordion"] = 21,
  ["nylon guitar"] = 24, ["steel guitar"] = 25, ["clean guitar"] = 27, ["muted guitar"] = 28, ["rock guitar"] = 29,
  ["upright bass"] = 32, ["finger bass"] = 33, ["slap bass"] = 36, ["synth bass"] = 38, ["pizzicato"] = 45,
  ["harp"] = 46, ["timpani"] = 47, ["strings"] = 48, ["choir"] = 52, ["orchestra hit"] = 55, ["trumpet"] = 56,
  ["trombone"] = 57, ["tuba"] = 58, ["muted trumpet"] = 59, ["brass"] = 61, ["saxophone"] = 65, ["clarinet"] = 71,
  ["flute"] = 73, ["pan flute"] = 75, ["whistle"] = 78, ["square lead"] = 80, ["saw lead"] = 81, ["warm pad"] = 89,
  ["sitar"] = 104, ["banjo"] = 105, ["koto"] = 107, ["kalimba"] = 108, ["steel drums"] = 114,
}

local DRUM_KITS = { standard = 0, room = 8, power = 16, electronic = 24, machine = 25, jazz = 32, brush = 40 }

local DRUMS = {
  kick = 36, rim = 37, snare = 38, clap = 39, hat = 42, lowTom = 45, openHat = 46, midTom = 47, crash = 49,
  highTom = 50, ride = 51, tambourine = 54, cowbell = 56, highBongo = 60, lowBongo = 61, highConga = 63, lowConga = 64,
  shaker = 70, claves = 75, woodBlock = 76, triangle = 81,
}

local SEMITONES = { C = 0, D = 2, E = 4, F = 5, G = 7, A = 9, B = 11 }
local ACCIDENTALS = { [""] = 0, ["#"] = 1, b = -1 }
local NOTE_FORCES = { [""] = 0.75, ["!"] = 0.95, ["?"] = 0.55 }
local HIT_FORCES = { x = 0.75, X = 0.95, o = 0.45 }
local TOLERANCE = 1e-6

local function lookUp(names, name, what)
  return type(name) == "number" and name or names[name] or error(("There is no %s '%s'."):format(what, name), 0)
end

local function refuseOthers(options, allowed)
  for name in pairs(options) do
    if type(name) == "string" and not (" " .. allowed .. " "):find(" " .. name .. " ", 1, true) then
      error(("Unknown entry '%s'. Known: %s."):format(name, allowed), 0)
    end
  end
end

-- The MIDI key of a note's name.
function music.key(name)
  local letter, accidental, octave = name:match("^([A-G])([#b]?)(%d)$")
  if not letter then
    error(("'%s' is no note like C4 or F#3."):format(name), 0)
  end
  return (tonumber(octave) + 1) * 12 + SEMITONES[letter] + ACCIDENTALS[accidental]
end

-- A pattern moved by that many semitones.
function music.transpose(pattern, semitones)
  local NAMES = { "C", "C#", "D", "D#", "E", "F", "F#", "G", "G#", "A", "A#", "B" }
  return (pattern:gsub("[A-G][#b]?%d", function(name)
    local key = music.key(name) + semitones
    return NAMES[key % 12 + 1] .. key // 12 - 1
  end))
end

local function readNotes(pattern, step, legato)
  local notes, sounding, steps = {}, {}, 0
  for word in pattern:gmatch("[^%s|]+") do
    if word == "-" then
      for _, note in ipairs(sounding) do
        note.beats = note.beats + step
      end
    else
      sounding = {}
      local chord, accent = word:match("^(.-)([!?]?)$")
      for name in (word == "." and "" or chord):gmatch("[^+]+") do
        local note = { beat = steps * step, beats = step * legato, key = music.key(name), force = NOTE_FORCES[accent] }
        table.insert(sounding, note)
        table.insert(notes, note)
      end
    end
    steps = steps + 1
  end
  return { notes = notes, beats = steps * step }
end

local function readHits(pattern, step, key)
  local notes, steps = {}, 0
  for hit in pattern:gmatch("[^%s|]") do
    if hit ~= "." then
      table.insert(notes, { beat = steps * step, beats = step, key = key, force = lookUp(HIT_FORCES, hit, "hit") })
    end
    steps = steps + 1
  end
  return { notes = notes, beats = steps * step }
end

local function seat(options, program, drums, phrases)
  return {
    program = program, drums = drums, phrases = phrases,
    volume = options.volume or 0.8, pan = options.pan or 0, reverb = options.reverb or 0.25,
  }
end

-- An instrument, then patterns that follow one another. `legato` is the share of a note's last step that it sounds for.
function music.track(options)
  refuseOthers(options, "step legato volume pan reverb")
  local phrase = readNotes(table.concat(options, " ", 2), options.step or 1 / 2, options.legato or 0.9)
  phrase.name = options[1]
  return seat(options, lookUp(INSTRUMENTS, options[1], "instrument"), false, { phrase })
end

-- A pattern for each drum, one character a step: x hits, X hard, o softly, and . rests.
function music.drums(options)
  local SETTINGS = { kit = true, step = true, volume = true, pan = true, reverb = true }
  local phrases = {}
  for name, pattern in pairs(options) do
    if not SETTINGS[name] then
      local phrase = readHits(pattern, options.step or 1 / 4, lookUp(DRUMS, name, "drum"))
      phrase.name = name
      table.insert(phrases, phrase)
    end
  end
  table.sort(phrases, function(a, b) return tostring(a.name) < tostring(b.name) end)
  return seat(options, lookUp(DRUM_KITS, options.kit or "standard", "drum kit"), true, phrases)
end

local function longest(tracks)
  local beats = 0
  for _, track in ipairs(tracks) do
    for _, phrase in ipairs(track.phrases) do
      beats = math.max(beats, phrase.beats)
    end
  end
  return beats
end

-- Stretches the first half of every `unit` and squeezes the second.
local function swung(beat, swing, unit)
  local within = beat % unit
  return beat + swing * math.min(within, unit - within)
end

local function repeatsOf(phrase, beats)
  local repeats = beats / phrase.beats
  if phrase.beats == 0 or math.abs(repeats - math.floor(repeats + 0.5)) > TOLERANCE then
    error(("The pattern for '%s' has %g beats, which don't fit evenly into %g."):format(phrase.name, phrase.beats, beats), 0)
  end
  return math.floor(repeats + 0.5)
end

local function arrange(piece, loops)
  refuseOthers(piece, "name tempo beats swing swingUnit peak")
  local beats = piece.beats or longest(piece)
  local swing, unit = piece.swing or 0, piece.swingUnit or 1 / 2
  local tracks = {}
  for index, track in ipairs(piece) do
    local notes = {}
    for _, phrase in ipairs(track.phrases) do
      for round = 0, loops and repeatsOf(phrase, beats) - 1 or 0 do
        for _, note in ipairs(phrase.notes) do
          local start = round * phrase.beats + note.beat
          local from, to = swung(start, swing, unit), swung(start + note.beats, swing, unit)
          table.insert(notes, { from, to - from, note.key, note.force })
        end
      end
    end
    tracks[index] = {
      program = track.program, drums = track.drums, volume = track.volume, pan = track.pan, reverb = track.reverb,
      notes = notes,
    }
  end
  return native.music { name = piece.name, tempo = piece.tempo, beats = beats, loops = loops, peak = piece.peak, tracks = tracks }
end

-- A piece whose end runs into its start. `swing` delays every other sixteenth, by 1/3 for a full shuffle;
-- `swingUnit = 1` swings the eighths instead.
function music.loop(piece)
  return arrange(piece, true)
end

-- A piece that plays once and rings out. Nothing in it repeats.
function music.jingle(piece)
  return arrange(piece, false)
end

return music
