-- Ramps in two lanes lift the runner over a long train yard; below, a barrier waits in every lane.
return track.chunk("HighRoad", { blocks = 6 }, {
  track.mirrored {
    track.train { name = "Left", lane = LEFT, z = 20, cars = 4, ramp = true },
    track.train { name = "Middle", lane = MID, z = 140, cars = 4, ramp = true, livery = "blue" },
    track.train { name = "Right", lane = RIGHT, z = 80, cars = 2 },
    track.barrier { lane = RIGHT, z = 300, kind = "jump" },
    track.barrier { lane = RIGHT, z = 450, kind = "roll" },
    track.coins { name = "Climb", lane = LEFT, z = 20, count = 5, to_height = track.ROOF },
    track.coins { name = "RoofCoins", lane = LEFT, z = 100, count = 14, height = track.ROOF },
    track.coin_arc { lane = RIGHT, over = 300 },
    track.pickup { name = "RoofPickup", lane = MID, z = 400, height = track.ROOF },
  },
})
