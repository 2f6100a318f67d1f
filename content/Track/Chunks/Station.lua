-- Through a station: its platforms close both outer lanes, and the middle asks for a jump and a roll, which coins show.
return track.chunk("Station", { blocks = 6 }, {
  track.scenery { z = 0, blocks = 6, kind = "Station" },
  track.platform { name = "LeftPlatform", lane = LEFT, z = 100, length = 340 },
  track.platform { name = "RightPlatform", lane = RIGHT, z = 100, length = 340 },
  track.choice {
    {
      track.barrier { lane = MID, z = 200, kind = "jump" },
      track.barrier { lane = MID, z = 360, kind = "roll" },
      track.coin_arc { lane = MID, over = 200 },
      track.coins { name = "Under", lane = MID, z = 310, count = 7 },
    },
    {
      track.barrier { lane = MID, z = 200, kind = "roll" },
      track.barrier { lane = MID, z = 360, kind = "standard" },
      track.coins { name = "Under", lane = MID, z = 150, count = 7 },
      track.coin_arc { lane = MID, over = 360 },
    },
  },
  track.pickup { lane = MID, z = 460 },
})
