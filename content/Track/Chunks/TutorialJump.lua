-- The second lesson: a jump barrier in every lane, a second after the arrow that shows the swipe up.
return track.chunk("TutorialJump", { blocks = 4, repeatable = false }, {
  track.checkpoint { z = 30 },
  track.lesson { name = "SwipeUp", z = 90, arrow = "up" },
  track.barrier { lane = LEFT, z = 220, kind = "jump" },
  track.barrier { lane = MID, z = 220, kind = "jump" },
  track.barrier { lane = RIGHT, z = 220, kind = "jump" },
  track.coins { lane = RIGHT, z = 120, count = 3 },
  track.coin_arc { lane = RIGHT, over = 220 },
})
