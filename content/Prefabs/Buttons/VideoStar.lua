-- A sparkle that a video offer puts over itself. It rests unseen; each time the offer plays it, it swells, turns a
-- little and fades out again.
local TWINKLE = motion.clip("Twinkle", { frames = 14, wrap = "Once" }, {
  motion.scale("", { { 0, 0.3 }, { 5, 1.2 }, { 14, 0.3 } }),
  motion.turn("", { { 0, 0, "Linear" }, { 14, { 0, 0, 90 } } }),
  motion.field("", "Sprite", "color.a", { { 0, 0, "Linear" }, { 4, 1 }, { 14, 0 } }),
})

return ui.sprite "VideoStar" { sprite = "star", size = { 18, 18 }, color = palette.fade(palette.white, 0), depth = 6,
  ClipPlayer { clips = { TWINKLE }, defaultClip = TWINKLE, playsWhenEnabled = false },
}
