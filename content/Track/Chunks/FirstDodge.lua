-- A first dodge: a short train in the middle lane, and coins that drift out of its way into a side lane.
return track.chunk("FirstDodge", { blocks = 2 }, {
  track.train { lane = MID, z = 90, cars = 1 },
  track.either_side(function(near)
    return {
      track.coins { name = "Aside", lane = MID, z = 0, count = 5, to_lane = near },
      track.coins { name = "Past", lane = near, z = 75, count = 7 },
    }
  end),
})
