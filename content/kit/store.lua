-- The parts of the store's limited-deal cells: a tile with a title, a picture rendered behind it, a countdown and a
-- button. `store.event_cell` makes the small and the wide event cell; the wide one adds a description and the two
-- theme rows of a board bundle.

local store = {}

store.SMALL = { 96, 130 }
store.WIDE = { 300, 130 }

local STARS = { name = "Stars", prefab = "Prefabs/Popups/Parts/TokenPrizeStars" }
store.STARS = STARS

-- Lifts a kit button's face over the tile that it stands on.
function store.raised_face(depth)
  return {
    edit "Face/Fill" { edit(Sprite { depth = depth }) },
    edit "Face/Overlay" { edit(Sprite { depth = depth + 1 }) },
    edit "Face/Overlay/Glint" { edit(Sprite { depth = depth + 2 }) },
  }
end

-- The button, with a label and a price icon in a row, and the check mark of a deal already owned.
function store.button(width, call_to)
  return ui.button "Buy" { look = "primary", size = { width, 30 }, pin = "Bottom", at = { 0, 6 }, depth = 6,
    on_click = call_to,
    UIButtonOverlayOff { fillWithPrimeColor = ref "Face/Fill", _fillSprite = ref("Face/Fill", Sprite),
      _overlay = ref("Face/Overlay", Sprite) },
    store.raised_face(6),
    edit "Face" {
      ui.box "Row" { size = { 10, 24 }, at = { 0, 2 }, HorizontalLayout { padding = 3 }, depth = 9,
        ui.sprite "Check" { sprite = "sign_check", size = { 16, 16 }, depth = 10, active = false },
        ui.box "Currency" { size = { 18, 18 }, depth = 10, active = false,
          FitSpriteToWidget { _spriteToFit = ref("Currency/Icon", Sprite), _widgetContainer = ref("Currency", Widget) },
          ui.sprite "Icon" { sprite = "icon_coin_large", size = { 18, 18 }, depth = 10 },
        },
        ui.label "Label" { style = "button", fontSize = 14, text = "", depth = 10 },
      },
    },
  }
end

-- "Ends in" over the clock and the time left, on a pale backing: the time is dark, and a cell may be any colour.
function store.timer(at)
  return ui.box "Countdown" { size = { 90, 26 }, pin = "Top", at = at, depth = 5,
    ui.rounded "Backing" { radius = 8, color = palette.fade(palette.white, 0.92), size = { 72, 28 }, depth = 4 },
    ui.label "Title" { style = "note", fontSize = 10, color = palette.oxford, text = "", size = { 90, 12 }, at = { 0, 6 },
      maxLines = 1, depth = 5 },
    ui.box "Timer" { size = { 10, 14 }, at = { 0, -6 }, HorizontalLayout { padding = 2 }, depth = 5,
      AlignTimer { _timeLabel = ref("Timer/Time", Label), _timeLayout = ref("Timer", HorizontalLayout),
        _clock = ref("Timer/Clock", Sprite), _clockFrame = ref("Timer/Clock/Frame", Sprite) },
      ui.sprite "Clock" { sprite = "clock", size = { 12, 12 }, depth = 5,
        ui.sprite "Frame" { sprite = "clock_frame", size = { 12, 12 }, depth = 6 } },
      ui.label "Time" { style = "heading", fontSize = 13, text = "", depth = 5 },
    },
  }
end

-- The same in one row, for a narrow cell whose picture needs the height: "Ends in", the clock and the time left are
-- centred together on a pale strip. Each text shrinks to its share of the strip before it would run off it, as a long
-- "Ends in" or minutes and seconds would.
function store.timer_row(at)
  return ui.box "Countdown" { size = { 88, 15 }, pin = "Top", at = at, depth = 5,
    ui.rounded "Backing" { radius = 7, color = palette.fade(palette.white, 0.92), size = { 88, 15 }, depth = 4 },
    ui.box "Timer" { size = { 10, 14 }, HorizontalLayout { padding = 2, _snapToLabelContent = true }, depth = 5,
      AlignTimer { _timeLabel = ref("Timer/Time", Label), _timeLayout = ref("Timer", HorizontalLayout),
        _clock = ref("Timer/Clock", Sprite), _clockFrame = ref("Timer/Clock/Frame", Sprite) },
      ui.label "Title" { style = "note", fontSize = 9, color = palette.oxford, text = "", size = { 30, 12 },
        maxLines = 1, depth = 5 },
      ui.sprite "Clock" { sprite = "clock", size = { 10, 10 }, depth = 5,
        ui.sprite "Frame" { sprite = "clock_frame", size = { 10, 10 }, depth = 6 } },
      ui.label "Time" { style = "heading", fontSize = 11, text = "", size = { 42, 14 }, maxLines = 1, depth = 5 },
    },
  }
end

-- A theme of a board bundle: its icon, its name and, once owned, a check. The icon fits its own square slot, so a
-- wide icon grows no further than the slot and stays clear of the name.
local THEME_ROW = { 130, 20 }

local function theme_row(name, y)
  return ui.rounded(name) { radius = 8, size = THEME_ROW, at = { 0, y }, depth = 6,
    ui.box "IconSlot" { size = { 16, 16 }, pin = "Left", at = { 4, 0 }, depth = 7,
      FitSpriteToWidget { _spriteToFit = ref("IconSlot/Icon", Sprite), _widgetContainer = ref("IconSlot", Widget) },
      ui.sprite "Icon" { sprite = "icon_upgrade_super_jump", size = { 16, 16 }, depth = 7 } },
    ui.label "Title" { style = "light", fontSize = 11, text = "", size = { 86, 16 }, pin = "Left", at = { 24, 0 },
      maxLines = 1, depth = 7 },
    ui.sprite "Check" { sprite = "ic_check", size = { 14, 14 }, pin = "Right", at = { -4, 0 }, depth = 7,
      active = false },
  }
end

local function row_refs(name)
  return { title = ref("Themes/" .. name .. "/Title", Label), background = ref("Themes/" .. name, Sprite),
    icon = ref("Themes/" .. name .. "/IconSlot/Icon", Sprite), checkMark = ref("Themes/" .. name .. "/Check"),
    iconFitter = ref("Themes/" .. name .. "/IconSlot", FitSpriteToWidget) }
end

function store.event_cell(name, wide)
  local size = wide and store.WIDE or store.SMALL
  local cell = ref(name, StoreEventContainerSmall)
  -- A small cell's picture takes all the height between its button and its countdown.
  local picture = wide and ui.texture "Model" { size = { 140, 124 }, pin = "Left", at = { 4, 0 }, depth = 3 }
    or ui.texture "Model" { size = { 92, 58 }, at = { 0, 0 }, depth = 3 }
  -- Its rows hang from just above the middle, between the countdown and the button.
  local right = wide and ui.box "Right" { size = { 150, 1 }, pin = "Right", at = { -8, 26 },
    VerticalLayout { alignment = "Down", padding = 4 }, depth = 4,
    ui.label "Title" { style = "title", fontSize = 18, text = "", size = { 150, 22 }, maxLines = 1, depth = 4 },
    ui.label "Description" { style = "light", fontSize = 11, text = "", size = { 150, 28 }, maxLines = 2, depth = 4 },
  }
  -- A bundle's two themes stand over the foot of its picture, where the right-hand side has no room left.
  local themes = wide and ui.box "Themes" { size = { THEME_ROW[1], 2 * THEME_ROW[2] + 4 }, pin = "BottomLeft",
    at = { 9, 8 }, VerticalLayout { padding = 4 }, depth = 6, active = false,
    theme_row("Theme1", 0), theme_row("Theme2", 0) }
  return ui.box(name) { size = size,
    StoreEventContainerSmall {
      _fill = ref("Fill", Sprite), _title = ref(wide and "Right/Title" or "Title", Label),
      _description = wide and ref("Right/Description", Label) or false,
      _modelTexture = ref("Model", TextureWidget), _starObject = STARS,
      _button = ref("Buy", UIButtonOverlayOff), _buttonLabel = ref("Buy/Face/Row/Label", Label),
      _priceIcon = ref("Buy/Face/Row/Currency/Icon", Sprite),
      _priceIconFitter = ref("Buy/Face/Row/Currency", FitSpriteToWidget),
      _buttonLayout = ref("Buy/Face/Row", HorizontalLayout), _checkMark = ref "Buy/Face/Row/Check",
      _timerLabel = ref(wide and "Countdown/Title" or "Countdown/Timer/Title", Label),
      _timer = ref("Countdown/Timer", AlignTimer),
      _themeParent = wide and ref "Themes" or false,
      _themeLayout = wide and ref("Themes", VerticalLayout) or false,
      _rightLayout = wide and ref("Right", VerticalLayout) or false,
      _themeRow1 = wide and row_refs "Theme1" or nil, _themeRow2 = wide and row_refs "Theme2" or nil,
      _wideCell = wide,
    },
    ui.rounded "Frame" { radius = 14, color = palette.midnight, inset = 0, depth = 1 },
    ui.rounded "Fill" { radius = 11, gradient = { palette.sun, palette.dutch }, inset = 3, depth = 2 },
    picture,
    themes,
    wide and right or ui.label "Title" { style = "title", fontSize = 13, text = "", size = { 88, 16 }, pin = "Top",
      at = { 0, -4 }, maxLines = 1, depth = 4 },
    wide and store.timer { 80, -6 } or store.timer_row { 0, -21 },
    store.button(wide and 140 or 84, call(cell, "OnButtonClicked")) { at = wide and { 72, 6 } or { 0, 6 } },
  }
end

return store
