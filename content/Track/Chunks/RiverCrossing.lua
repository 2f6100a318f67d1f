-- Over the river on the red bridge: the bank, the span and the far bank, with the train yard's traffic spread thinly
-- across the deck so that the view is the thing. A train with a ramp gives a ride over the water on its roof.
return track.chunk("RiverCrossing", { blocks = 12 }, {
  track.scenery { z = 0, blocks = 12, kind = "Epic" },
  track.mirrored {
    track.barrier { lane = MID, z = 160, kind = "jump" },
    track.coin_arc { lane = MID, over = 160 },
    track.train { lane = LEFT, z = 300, cars = 2 },
    track.coins { lane = MID, z = 300, count = 8 },
    track.barrier { lane = MID, z = 500, kind = "roll" },
    track.barrier { lane = RIGHT, z = 500, kind = "roll" },
    track.train { lane = RIGHT, z = 640, cars = 3, ramp = true },
    track.coins { name = "Climb", lane = RIGHT, z = 640, count = 5, to_height = track.ROOF },
    track.coins { name = "RoofCoins", lane = RIGHT, z = 720, count = 8, height = track.ROOF },
    track.barrier { lane = MID, z = 760, kind = "standard" },
    track.pickup { lane = LEFT, z = 760 },
    track.barrier { lane = LEFT, z = 940, kind = "jump" },
    track.coins { lane = MID, z = 900, count = 6 },
  },
})
