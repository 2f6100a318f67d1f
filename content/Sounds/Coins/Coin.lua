-- Heard hundreds of times a run, mostly at one pitch: a soft two-note ding with no noise in it, short enough that a
-- row of coins rings as a run of notes and not as a wash. Four takes, which differ in the gap between the notes and in
-- their balance, keep a long row from sounding like one sample repeated.
local GAPS = { 0.045, 0.04, 0.05, 0.043 }
local SECOND = { 1, 0.8, 0.9, 0.75 }
return sound.takes(4, function(take)
  return { reverb = { time = 0.35, mix = 0.1 },
    sound.bell { pitch = "G5", length = 0.26, attack = 0.002 },
    sound.bell { pitch = "D6", at = GAPS[take], length = 0.24 + 0.01 * take, attack = 0.002, gain = SECOND[take] },
  }
end, 0.6)
