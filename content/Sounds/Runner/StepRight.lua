-- The other foot lands a little lower; four takes as for the left one.
local WEIGHT = { 1, 1.04, 0.95, 0.98 }
return sound.takes(4, function(take)
  local w = WEIGHT[take]
  return { seed = 10 + take,
    sound.thump { pitch = { 125 * w, 55 * w }, length = 0.09, gain = 0.8 },
    sound.scuff { bandPass = { 1600 / w, 600 / w }, length = 0.07, gain = 2.2 + 0.2 * take },
  }
end, 0.55)
