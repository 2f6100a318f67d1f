-- Trains that change sides, with a jump and a roll beside each: zig one way, then zag back.
return track.chunk("ZigZag", { blocks = 4 }, {
  track.mirrored {
    track.train { name = "First", lane = LEFT, z = 20, cars = 2 },
    track.barrier { lane = MID, z = 100, kind = "roll" },
    track.barrier { lane = RIGHT, z = 60, kind = "jump" },
    track.train { name = "Second", lane = MID, z = 200, cars = 2, livery = "blue" },
    track.barrier { lane = LEFT, z = 260, kind = "jump" },
    track.barrier { lane = RIGHT, z = 300, kind = "roll" },
    track.coins { lane = RIGHT, z = 120, count = 6 },
  },
})
