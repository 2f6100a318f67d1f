-- Three takes of a short tone, each a fifth or so apart, the middle one twice as loud.
local PITCHES = { "A4", "E5", "A5" }
return sound.takes(3, function(take)
  return { { pitch = PITCHES[take], length = 0.2 + 0.05 * take, gain = take == 2 and 1 or 0.5 } }
end, 0.6)
