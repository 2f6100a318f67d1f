-- A lane change to the left: three takes of its rush of air.
return sound.takes(3, function(take)
  return { seed = 60 + take,
    sound.whoosh { bandPass = { 350, 1600, 500 }, length = 0.22 },
  }
end, 0.55)
