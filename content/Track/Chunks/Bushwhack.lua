-- Bushes and a signal between the trains: a stumble is not the end, but the second one is. The first train ends well
-- before the second begins, since the gap between them is the only way out of the second one's lane.
return track.chunk("Bushwhack", { blocks = 4 }, {
  track.mirrored {
    track.basic { lane = LEFT, z = 40, kind = "BushMix" },
    track.train { name = "First", lane = MID, z = 40, cars = 2 },
    track.basic { lane = RIGHT, z = 100, kind = "LightSignal" },
    track.barrier { lane = RIGHT, z = 200, kind = "roll" },
    track.train { name = "Second", lane = LEFT, z = 220, cars = 2, livery = "blue" },
    track.basic { lane = MID, z = 230, kind = "Bush" },
    track.barrier { lane = MID, z = 300, kind = "jump" },
    track.coins { lane = LEFT, z = 90, count = 6 },
    track.pickup { lane = LEFT, z = 185 },
    track.coin_arc { lane = MID, over = 300 },
  },
})
