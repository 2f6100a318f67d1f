-- A bar to jump or roll under in the middle, a jump and a roll to either side, in one of two orders.
return track.chunk("MixedBars", { blocks = 2 }, {
  track.choice {
    {
      track.barrier { lane = LEFT, z = 70, kind = "jump" },
      track.barrier { lane = MID, z = 110, kind = "standard" },
      track.barrier { lane = RIGHT, z = 70, kind = "roll" },
      track.coin_arc { lane = LEFT, over = 70 },
    },
    {
      track.barrier { lane = LEFT, z = 110, kind = "roll" },
      track.barrier { lane = MID, z = 70, kind = "standard" },
      track.barrier { lane = RIGHT, z = 110, kind = "jump" },
      track.coin_arc { lane = RIGHT, over = 110 },
    },
  },
  track.coins { lane = MID, z = 20, count = 4 },
  track.pickup { lane = MID, z = 160 },
})
