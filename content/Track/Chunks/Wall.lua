-- Trains in two lanes and a barrier in the third: one way through, which changes from run to run.
return track.chunk("Wall", { blocks = 4 }, {
  track.choice {
    {
      track.train { name = "A", lane = LEFT, z = 60, cars = 3 },
      track.train { name = "B", lane = MID, z = 60, cars = 3, livery = "blue" },
      track.barrier { lane = RIGHT, z = 150, kind = "jump" },
      track.coin_arc { lane = RIGHT, over = 150 },
    },
    {
      track.train { name = "A", lane = MID, z = 60, cars = 3 },
      track.train { name = "B", lane = RIGHT, z = 60, cars = 3, livery = "blue" },
      track.barrier { lane = LEFT, z = 150, kind = "roll" },
    },
    {
      track.train { name = "A", lane = LEFT, z = 60, cars = 3, ramp = false, livery = "blue" },
      track.train { name = "B", lane = RIGHT, z = 60, cars = 3 },
      track.barrier { lane = MID, z = 150, kind = "standard" },
    },
  },
  track.coins { lane = MID, z = 20, count = 3 },
})
