-- Signals in two lanes, then a train in the one that was clear.
return track.chunk("SignalGantry", { blocks = 4 }, {
  track.mirrored {
    track.basic { lane = LEFT, z = 60, kind = "LightSignal" },
    track.basic { lane = MID, z = 60, kind = "LightSignal" },
    track.train { name = "Train", lane = RIGHT, z = 120, cars = 3, livery = "blue" },
    track.barrier { lane = LEFT, z = 220, kind = "roll" },
    track.barrier { lane = MID, z = 300, kind = "jump" },
    track.coins { lane = RIGHT, z = 30, count = 5 },
    track.coin_arc { lane = MID, over = 300 },
  },
})
