-- Through a station: its platforms close both outer lanes, and the middle asks for a jump and a roll.
return track.chunk("Station", { blocks = 6 }, {
  track.scenery { z = 0, blocks = 6, kind = "Station" },
  track.platform { name = "LeftPlatform", lane = LEFT, z = 100, length = 340 },
  track.platform { name = "RightPlatform", lane = RIGHT, z = 100, length = 340 },
  track.choice {
    {
      track.barrier { lane = MID, z = 200, kind = "jump" },
      track.barrier { lane = MID, z = 360, kind = "roll" },
    },
    {
      track.barrier { lane = MID, z = 200, kind = "roll" },
      track.barrier { lane = MID, z = 360, kind = "standard" },
    },
  },
  track.coins { lane = MID, z = 240, count = 7 },
})
