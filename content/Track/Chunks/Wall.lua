-- Trains in two lanes and a barrier in the third: one way through on the ground, which changes from run to run, and
-- coins that lead into it.
return track.chunk("Wall", { blocks = 4 }, {
  track.choice {
    {
      track.train { name = "A", lane = LEFT, z = 60, cars = 3 },
      track.train { name = "B", lane = MID, z = 60, cars = 3, livery = "blue" },
      track.barrier { lane = RIGHT, z = 150, kind = "jump" },
      track.coins { name = "Aside", lane = MID, z = 0, count = 4, to_lane = RIGHT },
      track.coins { name = "Lead", lane = RIGHT, z = 55, count = 3 },
      track.coin_arc { lane = RIGHT, over = 150 },
      track.pickup { lane = RIGHT, z = 240 },
    },
    {
      track.train { name = "A", lane = MID, z = 60, cars = 3 },
      track.train { name = "B", lane = RIGHT, z = 60, cars = 3, livery = "blue" },
      track.barrier { lane = LEFT, z = 150, kind = "roll" },
      track.coins { name = "Aside", lane = MID, z = 0, count = 4, to_lane = LEFT },
      track.coins { name = "Under", lane = LEFT, z = 100, count = 8 },
      track.pickup { lane = LEFT, z = 240 },
    },
    {
      track.train { name = "A", lane = LEFT, z = 60, cars = 3, livery = "blue" },
      track.train { name = "B", lane = RIGHT, z = 60, cars = 3 },
      track.barrier { lane = MID, z = 150, kind = "standard" },
      track.coins { name = "Lead", lane = MID, z = 20, count = 6 },
      track.coin_arc { lane = MID, over = 150 },
    },
  },
})
