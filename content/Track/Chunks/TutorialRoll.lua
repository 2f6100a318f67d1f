-- The last lesson: a roll barrier in every lane, and open track after it.
return track.chunk("TutorialRoll", { blocks = 4, repeatable = false }, {
  track.checkpoint { z = 30 },
  track.barrier { lane = LEFT, z = 200, kind = "roll" },
  track.barrier { lane = MID, z = 200, kind = "roll" },
  track.barrier { lane = RIGHT, z = 200, kind = "roll" },
  track.coins { lane = RIGHT, z = 230, count = 6 },
})
