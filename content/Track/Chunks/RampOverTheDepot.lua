-- A long train with a ramp on the left, a shorter one on the right, and a roll barrier between them: climb and ride the
-- roofs, or stay low in the middle.
return track.chunk("RampOverTheDepot", { blocks = 4 }, {
  track.train { name = "LongTrain", lane = LEFT, z = 30, cars = 3, ramp = true },
  track.train { name = "ShortTrain", lane = RIGHT, z = 120, cars = 2, livery = "blue" },
  track.barrier { lane = MID, z = 220, kind = "roll" },
  track.coins { name = "GroundCoins", lane = MID, z = 40, count = 8 },
  track.coins { name = "Climb", lane = LEFT, z = 30, count = 5, to_height = track.ROOF },
  track.coins { name = "RoofCoins", lane = LEFT, z = 110, count = 8, height = track.ROOF },
  track.pickup { name = "RoofPickup", lane = LEFT, z = 95, height = track.ROOF },
})
