-- A first jump: one low barrier in the middle lane, with coins that run up to it and arc over it. The side lanes are
-- open for a runner who would rather step round it.
return track.chunk("FirstHurdle", { blocks = 2 }, {
  track.coins { lane = MID, z = 0, count = 4 },
  track.barrier { lane = MID, z = 110, kind = "jump" },
  track.coin_arc { lane = MID, over = 110 },
})
