-- A crossing whose gates are shut across two lanes; the open one is barred.
return track.chunk("Gates", { blocks = 6 }, {
  track.scenery { z = 90, blocks = 4, kind = "Gates" },
  track.choice {
    {
      track.blocker { lane = LEFT, z = 260, kind = "Gate" },
      track.blocker { lane = MID, z = 260, kind = "Gate" },
      track.barrier { lane = RIGHT, z = 262, kind = "standard" },
    },
    {
      track.blocker { lane = RIGHT, z = 260, kind = "Gate" },
      track.blocker { lane = MID, z = 260, kind = "Gate" },
      track.barrier { lane = LEFT, z = 262, kind = "jump" },
    },
    {
      track.blocker { lane = LEFT, z = 260, kind = "Gate" },
      track.blocker { lane = RIGHT, z = 260, kind = "Gate" },
      track.barrier { lane = MID, z = 262, kind = "roll" },
    },
  },
  track.coins { lane = MID, z = 120, count = 6 },
})
