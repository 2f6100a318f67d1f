-- A lane change to the right: three takes of its rush of air.
return sound.takes(3, function(take)
  return { seed = 70 + take,
    sound.whoosh { bandPass = { 330, 1500, 470 }, length = 0.22 },
  }
end, 0.55)
