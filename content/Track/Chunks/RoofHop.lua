-- Up a ramp on one side, then across the roofs from train to train before the first one ends. The ramp stands well
-- into the chunk, so that a runner coming down off a roof before it lands in time to take it.
return track.chunk("RoofHop", { blocks = 4 }, {
  track.mirrored {
    track.train { name = "Climb", lane = LEFT, z = 60, cars = 2, ramp = true, livery = "blue" },
    track.train { name = "Across", lane = MID, z = 150, cars = 3 },
    track.train { name = "Far", lane = RIGHT, z = 80, cars = 2 },
    track.barrier { lane = RIGHT, z = 300, kind = "standard" },
    track.coins { name = "Climb", lane = LEFT, z = 60, count = 5, to_height = track.ROOF },
    track.coins { name = "RoofCoins", lane = LEFT, z = 130, count = 5, height = track.ROOF },
    track.coins { name = "AcrossCoins", lane = MID, z = 210, count = 8, height = track.ROOF },
    track.pickup { name = "RoofPickup", lane = MID, z = 300, height = track.ROOF },
  },
})
