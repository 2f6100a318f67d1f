-- Under the viaduct: its columns stand in the lanes, one lane at a time.
return track.chunk("Pillars", { blocks = 6 }, {
  track.scenery { z = 0, blocks = 6, kind = "Pillars" },
  track.mirrored {
    track.blocker { lane = LEFT, z = 110, kind = "Pillar" },
    track.blocker { lane = MID, z = 110, kind = "Pillar" },
    track.blocker { lane = RIGHT, z = 220, kind = "Pillar" },
    track.blocker { lane = MID, z = 220, kind = "Pillar" },
    track.blocker { lane = LEFT, z = 330, kind = "Pillar" },
    track.blocker { lane = RIGHT, z = 330, kind = "Pillar" },
    track.barrier { lane = MID, z = 400, kind = "jump" },
    track.coins { lane = RIGHT, z = 100, count = 6 },
    track.coin_arc { lane = MID, over = 400 },
    track.pickup { lane = LEFT, z = 222 },
  },
})
