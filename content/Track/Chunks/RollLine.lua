-- Roll barriers in two lanes and a short train in the third.
return track.chunk("RollLine", { blocks = 2 }, {
  track.mirrored {
    track.barrier { lane = LEFT, z = 90, kind = "roll" },
    track.barrier { lane = MID, z = 90, kind = "roll" },
    track.train { name = "Train", lane = RIGHT, z = 60, cars = 1 },
  },
  track.coins { lane = MID, z = 60, count = 5 },
  track.pickup { lane = MID, z = 150 },
})
