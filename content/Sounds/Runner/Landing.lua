-- Every landing, from a jump or off a roof: three takes, so that a run of hops is not one sample again and again.
return sound.takes(3, function(take)
  return { seed = 30 + take,
    sound.thump { pitch = { 150, 45 }, length = 0.2 },
    sound.scuff { bandPass = { 1400, 500 }, length = 0.14, gain = 2 },
  }
end, 0.75)
