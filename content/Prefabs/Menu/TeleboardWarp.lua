-- The teleport board's warp in the menus: a ring of light that opens where the character will reappear. It is one
-- renderer, as only the first goes to the menu's layer. It is made at the size of a character on a menu screen, which
-- stands 21 times its own size, and the preview shrinks it to a fourteenth. The preview plays its "teleboardWarp"
-- backwards, so that the ring closes to a point.

local RING = material.additive { tint = palette.turquoise }

local warp = motion.clip("teleboardWarp", { frames = 18, wrap = "Clamp" }, {
  motion.scale("Ring", { { 0, 0.05 }, { 12, 1.15 }, { 18, 1 } }),
  motion.turn("Ring", { { 0, { 90, 0, 0 } }, { 18, { 90, 200, 0 } } }),
})

return object "TeleboardWarp" {
  ClipPlayer { clips = { warp } },
  object "Ring" {
    turn = { 90, 0, 0 },
    MeshRenderer {
      mesh = shapes.mesh { shapes.torus { radius = 1400, thickness = 220, sides = 24, color = palette.white }, sun = 0 },
      materials = { RING },
    },
  },
}
