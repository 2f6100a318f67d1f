-- Under the viaduct: its columns stand in the lanes, one lane at a time, and coins weave between them.
return track.chunk("Pillars", { blocks = 6 }, {
  track.scenery { z = 0, blocks = 6, kind = "Pillars" },
  track.either_side(function(near, far)
    return {
      track.blocker { lane = near, z = 110, kind = "Pillar" },
      track.blocker { lane = MID, z = 110, kind = "Pillar" },
      track.blocker { lane = far, z = 220, kind = "Pillar" },
      track.blocker { lane = MID, z = 220, kind = "Pillar" },
      track.blocker { lane = near, z = 330, kind = "Pillar" },
      track.blocker { lane = far, z = 330, kind = "Pillar" },
      track.barrier { lane = MID, z = 400, kind = "jump" },
      track.coins { name = "First", lane = far, z = 60, count = 4 },
      track.coins { name = "Across", lane = far, z = 125, count = 7, to_lane = near },
      track.coins { name = "Back", lane = near, z = 240, count = 5, to_lane = MID },
      track.coin_arc { lane = MID, over = 400 },
      track.pickup { lane = near, z = 222 },
    }
  end),
})
