-- A roll, a jump and a short train side by side. Nothing stands before them in the chunk, so that a runner who comes
-- out of the chunk before in the middle lane has time to pick a side; a row of bars in front of them left no such time
-- at top speed, since clearing it took the very moment in which the runner had to change lanes.
return track.chunk("LowAndHigh", { blocks = 2 }, {
  track.mirrored {
    track.barrier { lane = LEFT, z = 110, kind = "roll" },
    track.barrier { lane = RIGHT, z = 110, kind = "jump" },
    track.train { name = "Train", lane = MID, z = 80, cars = 1, livery = "blue" },
    track.coin_arc { lane = RIGHT, over = 110 },
  },
  track.coins { lane = MID, z = 0, count = 4 },
})
