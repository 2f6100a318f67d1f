-- A train comes down one lane at half the runner's pace; its lane stays clear ahead of it, where it comes from, while
-- barriers keep the other two lanes busy. A ramp up the parked train offers its roof as the way past the middle.
return track.chunk("Oncoming", { blocks = 8 }, {
  track.mirrored {
    track.moving_train { name = "Oncoming", lane = LEFT, z = 30, cars = 3, speed = 0.5 },
    track.barrier { lane = MID, z = 150, kind = "jump" },
    track.barrier { lane = RIGHT, z = 250, kind = "roll" },
    track.train { name = "Parked", lane = MID, z = 270, cars = 2, ramp = true, livery = "blue" },
    track.coins { name = "Climb", lane = MID, z = 270, count = 5, to_height = track.ROOF },
    track.coins { name = "RoofCoins", lane = MID, z = 345, count = 7, height = track.ROOF },
    track.barrier { lane = RIGHT, z = 480, kind = "standard" },
    track.barrier { lane = MID, z = 620, kind = "jump" },
    track.coins { lane = RIGHT, z = 320, count = 8 },
    track.coin_arc { name = "FirstArc", lane = MID, over = 150 },
    track.coin_arc { name = "LastArc", lane = MID, over = 620 },
    track.pickup { lane = MID, z = 520 },
  },
})
