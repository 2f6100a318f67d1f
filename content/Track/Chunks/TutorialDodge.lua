-- The tutorial's first lesson, after the stumbling start: trains fill two lanes, so swipe into the third. An arrow
-- shows the swipe a second before the trains, and a word of praise follows once they are behind.
return track.chunk("TutorialDodge", { blocks = 6, repeatable = false }, {
  track.checkpoint { z = 200 },
  track.lesson { name = "SwipeRight", z = 200, arrow = "right" },
  track.train { name = "Middle", lane = MID, z = 330, cars = 3 },
  track.train { name = "Left", lane = LEFT, z = 330, cars = 3, livery = "blue" },
  track.coins { lane = RIGHT, z = 300, count = 10 },
  track.lesson { name = "FreshMoves", z = 500, text = "FreshMoves" },
})
