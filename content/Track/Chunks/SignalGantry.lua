-- Signals in two lanes, then a train in the one that was clear: coins lead past the signals and out of the train's way.
return track.chunk("SignalGantry", { blocks = 4 }, {
  track.either_side(function(near, far)
    return {
      track.basic { lane = near, z = 60, kind = "LightSignal" },
      track.basic { lane = MID, z = 60, kind = "LightSignal" },
      track.train { name = "Train", lane = far, z = 120, cars = 3, livery = "blue" },
      track.barrier { lane = near, z = 220, kind = "roll" },
      track.barrier { lane = MID, z = 300, kind = "jump" },
      track.coins { name = "Past", lane = far, z = 30, count = 3 },
      track.coins { name = "Aside", lane = far, z = 65, count = 3, to_lane = MID },
      track.coins { name = "Lead", lane = MID, z = 140, count = 8 },
      track.coin_arc { lane = MID, over = 300 },
      track.pickup { lane = MID, z = 180 },
    }
  end),
})
