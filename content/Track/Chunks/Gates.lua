-- The depot's gateway, whose gates are shut across two lanes under its lintel; the open lane is barred.
return track.chunk("Gates", { blocks = 6 }, {
  track.scenery { z = 180, blocks = 4, kind = "Gates" },
  track.choice {
    {
      track.blocker { lane = LEFT, z = 358, kind = "Gate" },
      track.blocker { lane = MID, z = 358, kind = "Gate" },
      track.barrier { lane = RIGHT, z = 360, kind = "standard" },
    },
    {
      track.blocker { lane = RIGHT, z = 358, kind = "Gate" },
      track.blocker { lane = MID, z = 358, kind = "Gate" },
      track.barrier { lane = LEFT, z = 360, kind = "jump" },
    },
    {
      track.blocker { lane = LEFT, z = 358, kind = "Gate" },
      track.blocker { lane = RIGHT, z = 358, kind = "Gate" },
      track.barrier { lane = MID, z = 360, kind = "roll" },
    },
  },
  track.coins { lane = MID, z = 210, count = 6 },
  track.pickup { lane = MID, z = 305 },
})
