-- Sells one consumable: its name and how many the player has over a glowing 3D model of it, what it does, and two
-- answers, its coin price and, while a video may be watched, a few for free. In a run the popup makes room at its top
-- for the coin box and ignores taps beside it, so that only its answers and the cross go back to the run.

local coins = ui.button "CoinsButton" { look = "secondary", size = { 110, 46 },
  on_click = call("ConsumablesPopup", "OnCoinsButtonClicked"),
  ui.box "PriceLayout" { size = { 1, 1 }, at = { 0, 2 },
    HorizontalLayout { padding = 4, mode = "OnEnable" },
    ui.sprite "CoinIcon" { sprite = "coin", size = { 22, 22 } },
    ui.label "Price" { style = "button", fontSize = 18, text = "300", effectColor = ui.LOOKS.secondary.ink },
  },
}

local video = ui.button "WatchVideoButton" { look = "primary", size = { 130, 46 }, active = false,
  on_click = call("ConsumablesPopup", "OnVideoButtonClicked"),
  ui.box "NormalState" { size = { 1, 1 }, at = { 0, 2 },
    HorizontalLayout { padding = 4, mode = "OnEnable" },
    ui.box "TvIconContainer" { size = { 26, 26 } },
    ui.label "FreeLabel" { style = "button", fontSize = 17, text = "3 free", effectColor = ui.LOOKS.primary.ink },
  },
}

local content = ui.box "Content" { inset = 0,
  ui.sprite "EffectBG" { sprite = "rounded", inset = { 6, 96, 6, 6 }, gradient = { "#0284D1", "#00E5FF" } },
  ui.label "Title" { style = "title", fontSize = 24, text = "Hoverboard", size = { 220, 30 }, pin = "Top",
    at = { 0, -12 }, maxLines = 1 },
  ui.label "Count" { style = "light", text = "You have 0", size = { 220, 20 }, pin = "Top", at = { 0, -42 },
    maxLines = 1 },
  ui.sprite "Glow" { sprite = "rays", color = palette.fade(palette.glow, 0.55), size = { 130, 130 }, pin = "Top",
    at = { 0, -50 } },
  ui.box "ModelGuide" { size = { 90, 90 }, pin = "Top", at = { 0, -70 } },
  ui.label "Description" { style = "light", fontSize = 13, text = "", size = { 240, 36 }, pin = "Bottom",
    at = { 0, 70 }, maxLines = 2, balanced = true },
  ui.box "Buttons" { size = { 1, 1 }, pin = "Bottom", at = { 0, 36 },
    HorizontalLayout { padding = 10 },
    coins, video,
  },
}

local popup = popups.popup "ConsumablesPopup" { close = false, height = 283, color = palette.peacock, layer = "2DGUI",
  ConsumablesPopup { _bgFill = ref("BGFill", Sprite), _consumableTitle = ref("Title", Label),
    _consumableCount = ref("Count", Label), _consumablePrice = ref("Price", Label),
    _consumableDescription = ref("Description", Label), _glowSprite = ref("Glow", Sprite),
    _contentPanel = ref("Content", Widget), _modelGuideWidget = ref("ModelGuide", Widget),
    _effectBG = ref("EffectBG", Sprite),
    _hoverboardPrefab = "Prefabs/HoverboardAssets/Models/Hoverboard",
    _headstartPrefab = "Prefabs/Popups/Parts/HeadstartModel",
    _scoreboosterPrefab = "Prefabs/Popups/Parts/ScoreboosterModel",
    _animCurve = { keys = { { time = 0, value = 0 }, { time = 0.35, value = 1 }, { time = 1, value = 0 } } },
    _animationTime = 0.45, _modelAnimScaling = 1.25, _glowAnimScaling = 1.35,
    _buttonLayout = ref("Buttons", HorizontalLayout), _watchVideoButton = video,
    _videoButtonOverlay = ref "WatchVideoButton/Face/Overlay", _videoButtonNormalState = ref "NormalState",
    _videoButtonFreeLabel = ref("FreeLabel", Label), _videoTvIconContainer = ref("TvIconContainer", Widget),
    _videoTvIconPrefab = "Prefabs/Popups/Parts/VideoTvIcon" },
  content,
  popups.cross("CloseButton", call(ref("ConsumablesPopup", UIPopup), "ClosePopup")),
}

-- A tap beside the body closes the popup in the menus; the popup itself decides, since in a run it must not.
return popup {
  edit "Background" { Button { onClick = { call(ref("ConsumablesPopup", ConsumablesPopup), "BackgroundClicked") } } },
}
