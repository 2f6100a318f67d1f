-- A breath between hard stretches: open track, coins that weave from one side lane across to the other, and a pickup
-- place where they end.
return track.chunk("EmptyBreather", { blocks = 2 }, {
  track.either_side(function(near, far)
    return {
      track.coins { name = "In", lane = near, z = 0, count = 5, to_lane = MID },
      track.coins { name = "Out", lane = MID, z = 75, count = 5, to_lane = far },
      track.pickup { lane = far, z = 160 },
    }
  end),
})
