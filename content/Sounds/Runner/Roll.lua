-- The roll's tumble: three takes of its rush and rumble.
return sound.takes(3, function(take)
  return { seed = 50 + take,
    sound.whoosh { bandPass = { 300, 900, 250 }, length = 0.4 },
    sound.rumble { length = 0.35, attack = 0.03, release = 0.2, gain = 0.8 },
  }
end, 0.65)
