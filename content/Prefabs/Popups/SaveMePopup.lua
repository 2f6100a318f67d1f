-- The offer to go on after a crash: a clock that runs out under the title, and under it the two answers, a video
-- (green, "Free") over keys (orange, with the price). The popup sets its own height by the answers that it offers,
-- so everything hangs from the top or stands on the bottom. It has no closing background: only the cross, the clock
-- and the back key decline.
local BUTTON_WIDTH = 220

local clock = ui.box "Clock" { size = { 56, 56 }, pin = "Top", at = { 0, -38 },
  ui.sprite "Rim" { sprite = "disc", color = palette.stroking, size = { 56, 56 } },
  ui.sprite "Back" { sprite = "disc", color = palette.pigeon, size = { 48, 48 } },
  ui.sprite "Face" { sprite = "disc", color = palette.sun, size = { 48, 48 }, fill = "Radial", fillAmount = 1 },
  ui.sprite "Hub" { sprite = "disc", color = palette.stroking, size = { 8, 8 } },
}

local watch = ui.button "WatchAdButton" { look = "primary", size = { BUTTON_WIDTH, 54 },
  on_click = call("SaveMePopup", "OnWatchAdClicked"),
  ui.box "TVIconContainer" { size = { 30, 30 }, pin = "Left", at = { 14, 2 } },
  ui.label "FreeLabel" { style = "button", text = "Free", size = { 140, 28 }, at = { 12, 2 }, maxLines = 1,
    effectColor = ui.LOOKS.primary.ink },
}

local key = ui.button "KeyButton" { look = "secondary", size = { BUTTON_WIDTH, 48 },
  on_click = call("SaveMePopup", "OnSpendKeysClicked"),
  -- The popup writes this label in dark ink, which reads on the orange with a light edge under it, not an outline.
  ui.label "ButtonLabel" { style = "button", text = "Keep going!", size = { 130, 26 }, pin = "Left", at = { 12, 2 },
    maxLines = 1, effect = "Shadow", effectColor = palette.fade(palette.white, 0.5), effectDistance = { 0, -1.5 },
    alignment = "Left" },
  ui.box "KeyPrice" { size = { 1, 1 }, pin = "Right", at = { -34, 2 },
    HorizontalLayout { padding = 2, mode = "OnEnable" },
    ui.label "KeyCost" { style = "button", text = "1", effectColor = ui.LOOKS.secondary.ink },
    ui.sprite "KeyIcon" { sprite = "revive_key", size = { 28, 28 } },
  },
}

local buttons = ui.box "Buttons" { size = { BUTTON_WIDTH, 1 }, pin = "Bottom", pivot = "Bottom", at = { 0, 12 },
  VerticalLayout { alignment = "Up", padding = 8 },
  watch, key,
}

return popups.popup "SaveMePopup" { close = false, height = 233, layer = "2DGUI",
  SaveMePopup { _saveMeAnimateClock = ref("Clock", SaveMeAnimateClock), _saveMeButtonLabel = ref("ButtonLabel", Label),
    _keyCostLabel = ref("KeyCost", Label), _keyHorizontalLayout = ref("KeyPrice", HorizontalLayout),
    _freeLabel = ref("FreeLabel", Label), _bgFill = ref("BGFill", Sprite),
    _buttonLayout = ref("Buttons", VerticalLayout), _watchAdButton = watch, _keyButton = key,
    _animatedTVIconContainer = ref("TVIconContainer", Widget), _animatedTVIconPrefab = "Prefabs/Popups/Parts/VideoTvIcon" },
  ui.label "Title" { style = "heading", text = "Keep going?", size = { 200, 26 }, pin = "Top", at = { 0, -10 },
    maxLines = 1, LocalizationTitleHelper { _title = ref("Title", Label), _titleStringId = "SAVE_ME_VIDEO_POPUP_TITLE" } },
  clock { SaveMeAnimateClock { clockSprite = ref("Face", Sprite) } },
  buttons,
  -- The key box hangs over the top right corner, so the cross takes the left one.
  popups.cross("CancelButton", call(ref("CancelButton", SaveMeCancelButton), "OnClick"), "TopLeft") {
    SaveMeCancelButton { _saveMePopup = ref("SaveMePopup", SaveMePopup) },
  },
}
