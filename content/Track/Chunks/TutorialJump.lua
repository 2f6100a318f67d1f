-- The second lesson: a jump barrier in every lane.
return track.chunk("TutorialJump", { blocks = 4, repeatable = false }, {
  track.checkpoint { z = 30 },
  track.barrier { lane = LEFT, z = 220, kind = "jump" },
  track.barrier { lane = MID, z = 220, kind = "jump" },
  track.barrier { lane = RIGHT, z = 220, kind = "jump" },
  track.coins { lane = RIGHT, z = 120, count = 3 },
  track.coin_arc { lane = RIGHT, over = 220 },
})
