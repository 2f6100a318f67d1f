-- Jump barriers across all three lanes, staggered so that a jump or a lane change gets by each.
return track.chunk("JumpLine", { blocks = 2 }, {
  track.mirrored {
    track.barrier { lane = LEFT, z = 50, kind = "jump" },
    track.barrier { lane = MID, z = 90, kind = "jump" },
    track.barrier { lane = RIGHT, z = 130, kind = "jump" },
    track.coin_arc { name = "LeftArc", lane = LEFT, over = 50 },
    track.coin_arc { name = "MiddleArc", lane = MID, over = 90 },
    track.coin_arc { name = "RightArc", lane = RIGHT, over = 130 },
    track.pickup { lane = MID, z = 15 },
  },
})
