-- The last lesson: a roll barrier in every lane, a second after the arrow that shows the swipe down. Past it the
-- hoverboard button is pointed out and the board allowed, and leaving the last volume ends the tutorial: the open
-- track after it is an ordinary run.
return track.chunk("TutorialRoll", { blocks = 4, repeatable = false }, {
  track.checkpoint { z = 30 },
  track.lesson { name = "SwipeDown", z = 80, arrow = "down" },
  track.barrier { lane = LEFT, z = 200, kind = "roll" },
  track.barrier { lane = MID, z = 200, kind = "roll" },
  track.barrier { lane = RIGHT, z = 200, kind = "roll" },
  track.coins { lane = RIGHT, z = 230, count = 6 },
  track.lesson { name = "Hoverboard", z = 240, hint = true, allow_board = true },
  track.lesson { name = "YouRock", z = 320, text = "YouRock", last = true },
})
