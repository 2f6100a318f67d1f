-- Trains on both sides make a corridor down the middle, closed at its end by a jump.
return track.chunk("TwinTrains", { blocks = 2 }, {
  track.train { name = "LeftTrain", lane = LEFT, z = 10, cars = 2, livery = "blue" },
  track.train { name = "RightTrain", lane = RIGHT, z = 10, cars = 2 },
  track.coins { lane = MID, z = 10, count = 8 },
  track.pickup { lane = RIGHT, z = 160 },
  track.barrier { lane = MID, z = 160, kind = "jump" },
})
