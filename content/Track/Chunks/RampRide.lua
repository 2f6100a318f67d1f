-- A ramp up onto a long train in the middle, with trains and barriers beside it: the roofs are the easy way.
return track.chunk("RampRide", { blocks = 4 }, {
  track.mirrored {
    track.train { name = "Middle", lane = MID, z = 20, cars = 4, ramp = true },
    track.train { name = "Left", lane = LEFT, z = 100, cars = 3, livery = "blue" },
    track.barrier { lane = RIGHT, z = 120, kind = "jump" },
    track.barrier { lane = RIGHT, z = 300, kind = "roll" },
    track.coins { name = "Climb", lane = MID, z = 20, count = 5, to_height = track.ROOF },
    track.coins { name = "RoofCoins", lane = MID, z = 90, count = 12, height = track.ROOF },
    track.coin_arc { lane = RIGHT, over = 120 },
    track.coins { name = "Under", lane = RIGHT, z = 255, count = 7 },
    track.pickup { name = "RoofPickup", lane = MID, z = 250, height = track.ROOF },
  },
})
