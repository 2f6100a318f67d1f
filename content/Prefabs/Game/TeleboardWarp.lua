-- The flash where the runner reappears after a teleport board's hop: a column of light that the runner's rendering
-- plays backwards, so that it closes up into the runner.
local LIGHT = material.additive { tint = palette.turquoise }

return object "TeleboardWarp" {
  ClipPlayer {
    clips = {
      motion.clip("teleboardWarp", { frames = 20, wrap = "Clamp" }, {
        motion.scale("Column", { { 0, { 0.2, 0, 0.2 } }, { 6, { 1.3, 1.2, 1.3 } }, { 20, { 0.1, 1.6, 0.1 } } }),
        motion.turn("Column", { { 0, { 0, 0, 0 }, "Linear" }, { 20, { 0, 270, 0 } } }),
      }),
    },
  },
  object "Column" {
    scale = 0,
    MeshRenderer {
      enabled = false,
      mesh = shapes.mesh {
        shapes.cylinder { radius = 3, top_radius = 1.2, height = 14, sides = 16, at = { 0, 7, 0 }, color = "#1F5C57", top = "#103330", glows = true },
        shapes.torus { radius = 3.4, thickness = 0.5, sides = 20, at = { 0, 0.4, 0 }, color = "#FFFFFF", glows = true },
      },
      -- Light adds up: a faint column, so that the runner shows through it as she comes back.
      materials = { LIGHT },
    },
  },
}
