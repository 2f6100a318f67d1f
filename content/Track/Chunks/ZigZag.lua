-- Trains that change sides, with a jump and a roll beside each: zig one way, then zag back; or climb the first train
-- and step across onto the second, roof to roof.
return track.chunk("ZigZag", { blocks = 4 }, {
  track.mirrored {
    track.train { name = "First", lane = LEFT, z = 20, cars = 2, ramp = true },
    track.barrier { lane = MID, z = 100, kind = "roll" },
    track.barrier { lane = RIGHT, z = 60, kind = "jump" },
    track.train { name = "Second", lane = MID, z = 200, cars = 2, livery = "blue" },
    track.barrier { lane = LEFT, z = 260, kind = "jump" },
    track.barrier { lane = RIGHT, z = 300, kind = "roll" },
    track.coins { lane = RIGHT, z = 120, count = 6 },
    track.coins { name = "Climb", lane = LEFT, z = 20, count = 5, to_height = track.ROOF },
    track.coins { name = "RoofCoins", lane = LEFT, z = 90, count = 8, height = track.ROOF },
    track.coins { name = "AcrossCoins", lane = MID, z = 215, count = 7, height = track.ROOF },
    track.pickup { lane = RIGHT, z = 215 },
  },
})
