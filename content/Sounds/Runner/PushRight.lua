-- The other foot's push: three takes of its grit.
return sound.takes(3, function(take)
  return { seed = 20 + take,
    sound.scuff { bandPass = { 2000, 750 }, length = 0.1 },
    sound.whoosh { bandPass = { 550, 1700, 450 }, length = 0.18, gain = { 0, 1, 0 } },
  }
end, 0.6)
