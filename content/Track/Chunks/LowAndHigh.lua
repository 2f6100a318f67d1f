-- A roll, a jump and a short train side by side. Nothing stands before them in the chunk, so that a runner who comes
-- out of the chunk before in the middle lane has time to pick a side; a row of bars in front of them left no such time
-- at top speed, since clearing it took the very moment in which the runner had to change lanes. Coins drift out of the
-- middle towards the jump.
return track.chunk("LowAndHigh", { blocks = 2 }, {
  track.either_side(function(near, far)
    return {
      track.barrier { lane = near, z = 110, kind = "roll" },
      track.barrier { lane = far, z = 110, kind = "jump" },
      track.train { name = "Train", lane = MID, z = 80, cars = 1, livery = "blue" },
      track.coins { name = "Aside", lane = MID, z = 0, count = 4, to_lane = far },
      track.coin_arc { lane = far, over = 110 },
      track.pickup { lane = near, z = 165 },
    }
  end),
})
