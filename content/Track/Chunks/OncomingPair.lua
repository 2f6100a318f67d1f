-- Two trains come down the outer lanes one after the other; the middle is open, then barred.
return track.chunk("OncomingPair", { blocks = 8 }, {
  track.mirrored {
    track.moving_train { name = "First", lane = LEFT, z = 40, cars = 2, speed = 0.5 },
    track.moving_train { name = "Second", lane = RIGHT, z = 200, cars = 2, speed = 0.4 },
    track.barrier { lane = MID, z = 330, kind = "roll" },
    track.barrier { lane = MID, z = 560, kind = "jump" },
    track.coins { lane = MID, z = 40, count = 12 },
    track.coin_arc { lane = MID, over = 560 },
    track.pickup { lane = MID, z = 240 },
  },
})
