-- Up a ramp on one side, then across the roofs from train to train before the first one ends.
return track.chunk("RoofHop", { blocks = 4 }, {
  track.mirrored {
    track.train { name = "Climb", lane = LEFT, z = 20, cars = 2, ramp = true, livery = "blue" },
    track.train { name = "Across", lane = MID, z = 110, cars = 3 },
    track.train { name = "Far", lane = RIGHT, z = 40, cars = 2 },
    track.barrier { lane = RIGHT, z = 250, kind = "standard" },
    track.coins { name = "RoofCoins", lane = LEFT, z = 90, count = 5, height = track.ROOF },
    track.coins { name = "AcrossCoins", lane = MID, z = 170, count = 9, height = track.ROOF },
  },
})
