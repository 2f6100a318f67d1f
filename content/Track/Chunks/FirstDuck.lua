-- A first roll: one raised barrier in the middle lane, with coins along the ground beneath it.
return track.chunk("FirstDuck", { blocks = 2 }, {
  track.coins { lane = MID, z = 10, count = 11 },
  track.barrier { lane = MID, z = 110, kind = "roll" },
})
