-- The take-off: three takes of its scuff and rush of air.
return sound.takes(3, function(take)
  return { seed = 40 + take,
    sound.scuff { length = 0.08 },
    sound.whoosh { at = 0.02, bandPass = { 500, 2600 }, length = 0.25 },
  }
end, 0.7)
