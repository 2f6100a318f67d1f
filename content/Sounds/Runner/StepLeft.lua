-- Some five steps a second all run long: four takes, each with its own grit and a slightly different weight.
local WEIGHT = { 1, 0.94, 1.05, 0.97 }
return sound.takes(4, function(take)
  local w = WEIGHT[take]
  return { seed = take,
    sound.thump { pitch = { 140 * w, 60 * w }, length = 0.09, gain = 0.8 },
    sound.scuff { bandPass = { 1900 / w, 700 / w }, length = 0.07, gain = 2.2 + 0.2 * take },
  }
end, 0.55)
