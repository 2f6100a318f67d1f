-- The depot's gateway, whose gates are shut across two lanes under its lintel; the open lane is barred, and coins
-- lead into it.
return track.chunk("Gates", { blocks = 6 }, {
  track.scenery { z = 180, blocks = 4, kind = "Gates" },
  track.choice {
    {
      track.blocker { lane = LEFT, z = 358, kind = "Gate" },
      track.blocker { lane = MID, z = 358, kind = "Gate" },
      track.barrier { lane = RIGHT, z = 360, kind = "standard" },
      track.coins { name = "Aside", lane = MID, z = 280, count = 4, to_lane = RIGHT },
      track.coin_arc { lane = RIGHT, over = 360 },
    },
    {
      track.blocker { lane = RIGHT, z = 358, kind = "Gate" },
      track.blocker { lane = MID, z = 358, kind = "Gate" },
      track.barrier { lane = LEFT, z = 360, kind = "jump" },
      track.coins { name = "Aside", lane = MID, z = 280, count = 4, to_lane = LEFT },
      track.coin_arc { lane = LEFT, over = 360 },
    },
    {
      track.blocker { lane = LEFT, z = 358, kind = "Gate" },
      track.blocker { lane = RIGHT, z = 358, kind = "Gate" },
      track.barrier { lane = MID, z = 360, kind = "roll" },
      track.coins { name = "Under", lane = MID, z = 300, count = 7 },
    },
  },
  track.coins { lane = MID, z = 210, count = 6 },
  track.pickup { lane = MID, z = 305 },
})
