-- One barrier of each kind side by side: each lane asks for its own move.
return track.chunk("ThreeBarriers", { blocks = 2 }, {
  track.barrier { lane = LEFT, z = 90, kind = "jump" },
  track.barrier { lane = MID, z = 90, kind = "standard" },
  track.barrier { lane = RIGHT, z = 90, kind = "roll" },
  track.coins { name = "LeadIn", lane = MID, z = 20, count = 4 },
  track.coins { name = "RunOut", lane = RIGHT, z = 110, count = 4 },
  track.coin_arc { lane = LEFT, over = 90 },
})
