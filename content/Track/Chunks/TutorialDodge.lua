-- The tutorial's first lesson, after the stumbling start: trains fill two lanes, so swipe into the third.
return track.chunk("TutorialDodge", { blocks = 6, repeatable = false }, {
  track.checkpoint { z = 200 },
  track.train { name = "Middle", lane = MID, z = 330, cars = 3 },
  track.train { name = "Left", lane = LEFT, z = 330, cars = 3, livery = "blue" },
  track.coins { lane = RIGHT, z = 300, count = 10 },
})
