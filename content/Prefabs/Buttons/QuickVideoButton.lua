-- The front screen's button for a free video, wearing the prize that the video pays. The prize's picture leans out of
-- the button's lower right corner; a glint crosses it now and then, clipped to the picture and held upright. One
-- setup per prize places the picture: the boxes lean one way, the keys and coins the other.

local PRIZE_AT = { 14, -13, 0 }

local function setup(prize, turn, height)
  return QuickVideoButtonPrizeIconSetup {
    _prizeType = prize, _iconPosition = PRIZE_AT, _iconRotation = { 0, 0, turn }, _iconHeight = height,
    _starPosition = { PRIZE_AT[1] + 8, PRIZE_AT[2] + 9, 0 },
  }
end

-- A lazy tilt of the whole button every few seconds, while the glint sweeps across the prize.
local WOBBLE = motion.clip("Wobble", { frames = 90, wrap = "Loop" }, {
  motion.turn("", { { 0, 0 }, { 60, 0 }, { 66, { 0, 0, 8 } }, { 74, { 0, 0, -6 } }, { 82, { 0, 0, 3 } }, { 90, 0 } }),
  motion.move("Prize/Shine/Glint", { { 0, { -30, 0, 0 }, "Hold" }, { 62, { -30, 0, 0 }, "Linear" },
    { 76, { 30, 0, 0 }, "Hold" }, { 90, { 30, 0, 0 } } }),
})

return ui.button "QuickVideoButton" { look = "primary", icon = "icon_video", size = { 44, 44 }, layer = "2DGUI",
  on_click = call(ref("QuickVideoButton", QuickVideoButtonHelper), "OnClick"),
  ClipPlayer { clips = { WOBBLE }, defaultClip = WOBBLE, playsWhenEnabled = false },
  QuickVideoButtonHelper {
    _defaultIconSprite = ref("Prize/Icon", Sprite),
    _defaultMaskPanel = ref("Prize/Shine", Panel),
    _defaultRotateGlint = ref("Prize/Shine/Glint", Transform),
    _prizeIconSetups = {
      setup("SuperMysteryBox", 12, 22),
      setup("MysteryBox", 12, 22),
      setup("MiniMysteryBox", 12, 20),
      setup("Keys", -15, 22),
      setup("Coins", -10, 22),
      setup("DailyVideoPrize", -15, 22),
    },
    _flashOverlay = ref("Flash", Sprite),
    _animation = ref("QuickVideoButton", ClipPlayer),
  },
  object "Prize" {
    -- As the setups place them, until the front screen hands the button its prize.
    ui.sprite "Icon" { sprite = "icon_bigSuperMysteryBox", size = { 22, 22 }, at = PRIZE_AT, depth = 3 },
    object "Shine" { at = PRIZE_AT, Panel { depth = 1, clips = true, clipSize = { 22, 22 } },
      ui.sprite "Glint" { sprite = "button_light", color = palette.fade(palette.white, 0.7), size = { 8, 40 },
        at = { -30, 0, 0 }, depth = 4 },
    },
  },
  -- Left on and clear, so that the first flash of a session can show it; the flash switches it off for good.
  ui.sprite "Flash" { sprite = "button_light", color = palette.fade(palette.white, 0), inset = 0, depth = 5 },
}
