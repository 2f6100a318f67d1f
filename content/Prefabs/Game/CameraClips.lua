-- The camera rig's two moves. The rig carries the game camera: in the menu the camera stands where the menu puts it,
-- and the rig only holds still; when a run starts it swoops down behind the runner and settles, while she sets off.
-- At the end of the intro the running camera takes over from wherever the rig has left it.
return resources {
  ["Prefabs/Game/Camera/menuIdle"] = motion.clip("menuIdle", { frames = 1, wrap = "Clamp" }, {
    motion.move("", { { 0, 0 } }),
    motion.turn("", { { 0, 0 } }),
  }),
  ["Prefabs/Game/Camera/startPan"] = motion.clip("startPan", { frames = 40, wrap = "Once" }, {
    motion.move("", { { 0, { 0, 6, -10 } }, { 8, { 0, 6.5, -11 } }, { 28, { 0, -1.2, 1 } }, { 40, { 0, -0.8, 0 } } }),
    motion.turn("", { { 0, { 6, 0, 0 } }, { 8, { 7, 0, 0 } }, { 28, { -1.5, 0, 0 } }, { 40, 0 } }),
  }),
}
