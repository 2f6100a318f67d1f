-- A bubble of gum that swells in front of the mouth and pops, every few seconds. The prop hangs on the head turned
-- about, so the bubble sits on its negative z.

offer("special prop", "BubbleEvent")

local MOUTH = { 0, 0.5, -2.75 }

return object "BubbleEvent" {
  BubbleEvent {},
  ClipPlayer {
    playsWhenEnabled = false,
    defaultClip = motion.clip("blow", { frames = 54 }, {
      motion.scale("Bubble", { { 0, 0 }, { 36, 1, "Linear" }, { 42, 1.12, "Hold" }, { 43, 0 }, { 54, 0 } }),
    }),
  },
  object "Bubble" {
    at = MOUTH, scale = 0,
    MeshRenderer {
      mesh = shapes.mesh {
        shapes.sphere { radius = 0.9, sides = 16, at = { 0, 0, -0.85 }, color = palette.pink },
        shapes.sphere { radius = 0.18, at = { 0.35, 0.35, -1.6 }, color = palette.white },
        sun = 0,
      },
      materials = { material.lit() },
    },
  },
}
