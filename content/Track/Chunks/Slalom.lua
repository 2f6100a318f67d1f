-- Short trains in turn across the lanes: weave between them, where the coins lead.
return track.chunk("Slalom", { blocks = 4 }, {
  track.either_side(function(near, far)
    return {
      track.train { name = "First", lane = near, z = 30, cars = 2, livery = "blue" },
      track.train { name = "Second", lane = MID, z = 200, cars = 2 },
      track.train { name = "Third", lane = far, z = 60, cars = 1 },
      track.train { name = "Fourth", lane = far, z = 250, cars = 1, livery = "blue" },
      track.coins { name = "Middle", lane = MID, z = 40, count = 8 },
      track.coins { name = "Aside", lane = MID, z = 150, count = 3, to_lane = near },
      track.coins { name = "Out", lane = near, z = 200, count = 9 },
      track.pickup { lane = far, z = 170 },
    }
  end),
})
