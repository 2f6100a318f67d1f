-- A star that twinkles around a log-in promotion: it grows out of nothing with a half turn, glints and shrinks away.
-- The promotion plays the clip of each of its children in turn, so the glint is a child of its own.
local FRAMES = 24

local function twinkle(name, peak)
  return motion.clip(name, { frames = FRAMES, wrap = "Clamp" }, {
    motion.scale("", { { 0, 0 }, { 6, peak * 1.2 }, { 10, peak }, { 18, peak }, { FRAMES, 0 } }),
    motion.turn("", { { 0, { 0, 0, -90 } }, { 10, 0 }, { FRAMES, { 0, 0, 45 } } }),
  })
end

return ui.box "PromotionStar" { size = { 20, 20 }, layer = "2DGUI",
  ui.sprite "Star" { sprite = "star", size = { 20, 20 }, scale = 0, depth = 6,
    ClipPlayer { defaultClip = twinkle("twinkle", 1), playsWhenEnabled = false },
  },
  ui.sprite "Glint" { sprite = "glint", color = palette.fade(palette.white, 0.9), size = { 9, 7 }, at = { 4, 4 },
    scale = 0, depth = 7,
    ClipPlayer { defaultClip = twinkle("glint", 0.8), playsWhenEnabled = false },
  },
}
