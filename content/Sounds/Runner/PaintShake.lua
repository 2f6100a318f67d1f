-- The ball rattling in the spray can: six quick knocks of metal.
local knocks = {}
for index, note in ipairs { "A6", "E6", "A6", "F6", "A6", "E6" } do
  local at = (index - 1) * 0.045
  knocks[#knocks + 1] = sound.metal { at = at, pitch = note, length = 0.08, gain = 0.5 }
  knocks[#knocks + 1] = sound.click { at = at, bandPass = 3500, gain = 0.6 }
end
return sound.effect { peak = 0.5, knocks }
