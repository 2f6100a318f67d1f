-- The revive's aura on the runner: rings of light rise up round her and open out, and a column of light fades. Its
-- length is how long the revive shows on her.
return motion.clip("reviveAura", { frames = 45, wrap = "Once" }, {
  motion.move("Rings", { { 0, { 0, 0, 0 } }, { 45, { 0, 12, 0 } } }),
  motion.scale("Rings", { { 0, 0.3 }, { 8, 1.1 }, { 30, 1.3 }, { 45, 0 } }),
  motion.turn("Rings", { { 0, { 0, 0, 0 }, "Linear" }, { 45, { 0, 360, 0 } } }),
  motion.scale("Column", { { 0, { 0.2, 0, 0.2 } }, { 6, { 1, 1, 1 } }, { 30, { 0.9, 1.1, 0.9 } }, { 45, { 0, 1.4, 0 } } }),
})
