-- Heard hundreds of times a run, mostly at one pitch: a soft two-note ding with no noise in it, short enough that a
-- row of coins rings as a run of notes and not as a wash. Its partials stop at the third, since a climbing row plays it
-- up to two and a half times as high. Four takes, which differ in the gap between the notes and in their balance, keep
-- a long row from sounding like one sample repeated.
local GAPS = { 0.045, 0.04, 0.05, 0.043 }
local SECOND = { 1, 0.8, 0.9, 0.75 }

local function ding(note, options)
  local layers = {}
  for index, partial in ipairs { { 1, 1, 1 }, { 2, 0.3, 0.55 }, { 3.01, 0.07, 0.3 } } do
    local ratio, gain, share = table.unpack(partial)
    local length = options.length
    layers[index] = { pitch = sound.hertz(note) * ratio, at = options.at or 0, length = length, decay = length * share,
      attack = 0.002, gain = gain * (options.gain or 1) }
  end
  return layers
end

return sound.takes(4, function(take)
  return { reverb = { time = 0.35, mix = 0.1 },
    ding("G5", { length = 0.26 }),
    ding("D6", { at = GAPS[take], length = 0.24 + 0.01 * take, gain = SECOND[take] }),
  }
end, 0.6)
