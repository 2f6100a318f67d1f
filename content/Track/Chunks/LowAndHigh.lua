-- A row of bars to jump or roll under, then a jump, a roll and a short train side by side. The bars stand well
-- before the train, so that a runner who rolls under them in the middle has time to get out of its way.
return track.chunk("LowAndHigh", { blocks = 2 }, {
  track.barrier { lane = LEFT, z = 20, kind = "standard" },
  track.barrier { lane = MID, z = 20, kind = "standard" },
  track.barrier { lane = RIGHT, z = 20, kind = "standard" },
  track.mirrored {
    track.barrier { lane = LEFT, z = 110, kind = "roll" },
    track.barrier { lane = RIGHT, z = 110, kind = "jump" },
    track.train { name = "Train", lane = MID, z = 80, cars = 1, livery = "blue" },
  },
  track.coins { lane = MID, z = 0, count = 4 },
})
