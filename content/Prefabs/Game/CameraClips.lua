-- The camera rig's two moves. The rig carries the game camera and stands at the start of the track, under the runner.
-- In the menu the camera stands where the menu puts it, behind the runner, and the rig holds it turned round, so that
-- it looks back at her face with the station behind the start beyond. When a run starts the rig swings the camera
-- round behind her, rising a little over her shoulder and settling as she sets off. At the end of the intro the running
-- camera takes over from wherever the rig has left it.
local TURNED_ROUND = { 0, 180, 0 }

return resources {
  ["Prefabs/Game/Camera/menuIdle"] = motion.clip("menuIdle", { frames = 1, wrap = "Clamp" }, {
    motion.move("", { { 0, 0 } }),
    motion.turn("", { { 0, TURNED_ROUND } }),
  }),
  ["Prefabs/Game/Camera/startPan"] = motion.clip("startPan", { frames = 40, wrap = "Once" }, {
    motion.move("", { { 0, 0 }, { 14, { 0, 6, 0 } }, { 30, { 0, -0.8, 0 } }, { 40, 0 } }),
    motion.turn("", { { 0, TURNED_ROUND }, { 6, { 0, 165, 0 } }, { 24, { -2, 20, 0 } }, { 34, { 0.5, -1, 0 } },
      { 40, 0 } }),
  }),
}
