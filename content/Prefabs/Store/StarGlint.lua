-- A glint that a special deal puts over its icon. It rests unseen; the cell plays it now and then, and it swells, turns
-- a little and fades out again.
local TWINKLE = motion.clip("Twinkle", { frames = 16, wrap = "Once" }, {
  motion.scale("", { { 0, 0.2 }, { 6, 1.1 }, { 16, 0.2 } }),
  motion.turn("", { { 0, 0, "Linear" }, { 16, { 0, 0, 120 } } }),
  motion.field("", "Sprite", "color.a", { { 0, 0, "Linear" }, { 5, 1 }, { 16, 0 } }),
})

return ui.box "StarGlint" { size = { 14, 14 },
  ui.sprite "Star" { sprite = "star_glint", size = { 14, 14 }, color = palette.fade(palette.white, 0), depth = 9,
    ClipPlayer { clips = { TWINKLE }, defaultClip = TWINKLE, playsWhenEnabled = false },
  },
}
