-- Short trains in turn across the lanes: weave between them.
return track.chunk("Slalom", { blocks = 4 }, {
  track.mirrored {
    track.train { name = "First", lane = LEFT, z = 30, cars = 2, livery = "blue" },
    track.train { name = "Second", lane = MID, z = 200, cars = 2 },
    track.train { name = "Third", lane = RIGHT, z = 60, cars = 1 },
    track.train { name = "Fourth", lane = RIGHT, z = 250, cars = 1, livery = "blue" },
    track.coins { lane = MID, z = 40, count = 9 },
    track.coins { lane = LEFT, z = 200, count = 9 },
    track.pickup { lane = RIGHT, z = 170 },
  },
})
