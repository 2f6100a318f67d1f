-- A push off the ground, a few times a second while the runner speeds up: three takes of its grit.
return sound.takes(3, function(take)
  return { seed = 10 + take,
    sound.scuff { bandPass = { 2200, 800 }, length = 0.1 },
    sound.whoosh { bandPass = { 600, 1800, 500 }, length = 0.18, gain = { 0, 1, 0 } },
  }
end, 0.6)
