-- The TV sign of a ready video button nodding to and fro; the cells pause it together now and then, so that all the
-- ready buttons on the screen nod in step.
return motion.clip("TVWobble", { frames = 40, wrap = "Loop" }, {
  motion.turn("", { { 0, { 0, 0, -8 } }, { 20, { 0, 0, 8 } }, { 40, { 0, 0, -8 } } }),
  motion.scale("", { { 0, 1 }, { 10, 1.12 }, { 20, 1 }, { 30, 1.12 }, { 40, 1 } }),
})
