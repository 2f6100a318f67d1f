-- A small store cell: a framed tile with an icon on a bed of stars, what it gives over it and a button with its price
-- or its timer. Badges mark a checked or event deal, a banner a popular one, and the info sign opens what it may hold.
-- The store, the boosts and the popups set its colours and texts.
local WIDTH, HEIGHT = 96, 128
local CELL = ref("StoreCellSmall", StoreContainerSmall)
-- A cell that a list makes wider keeps its icon towards its left and its title and button towards its right; at its
-- own width all three stand in its middle. There the icon and the button also grow into the room that the width
-- gives them: the icon's box is taller than the icon at the cell's own width, so that only a wider box lets it grow,
-- and the button reaches from under the title's left to the cell's right.
local ICON, ICON_ROOM = 64, 100
local ICON_GROWTH = 0.125 -- Of each unit of width, the part that the icon's box widens by.
local BADGE_DROP = (ICON_ROOM - ICON) // 2 -- Keeps the badges at the icon's corners at the cell's own width.
local ICON_FOOT = (HEIGHT - ICON_ROOM) // 2 + 6 -- Units from the cell's foot to the icon's box, 6 over its middle.

local button = ui.button "Buy" { look = "primary", size = { WIDTH - 12, 32 }, pin = "Bottom", at = { 0, 6 },
  left = { ref "..", 0.5, -WIDTH // 2 + 6 }, right = { ref "..", 1, -6 }, depth = 4,
  on_click = call(CELL, "OnButtonClicked"),
  UIButtonOverlayOff { fillWithPrimeColor = ref "Face/Fill", _fillSprite = ref("Face/Fill", Sprite),
    _overlay = ref("Face/Overlay", Sprite) },
  store.raised_face(3),
  edit "Face" {
    ui.box "Row" { size = { 10, 26 }, at = { 0, 2 }, HorizontalLayout { padding = 3 }, depth = 5,
      ui.sprite "AdIcon" { sprite = "video_tv", size = { 18, 18 }, depth = 6, active = false },
      ui.box "Currency" { size = { 18, 18 }, depth = 6, active = false,
        FitSpriteToWidget { _spriteToFit = ref("Currency/Icon", Sprite), _widgetContainer = ref("Currency", Widget) },
        ui.sprite "Icon" { sprite = "icon_coin_large", size = { 18, 18 }, depth = 6 },
      },
      ui.box "Timer" { size = { 10, 18 }, depth = 6, active = false,
        AlignTimer { _timeLabel = ref("Timer/Time", Label), _timeLayout = ref("Timer", HorizontalLayout),
          _clock = ref("Timer/Clock", Sprite), _clockFrame = ref("Timer/Clock/Frame", Sprite) },
        HorizontalLayout { padding = 2 },
        ui.sprite "Clock" { sprite = "clock", size = { 14, 14 }, depth = 6,
          ui.sprite "Frame" { sprite = "clock_frame", size = { 14, 14 }, depth = 7 } },
        ui.label "Time" { style = "number", fontSize = 13, text = "", depth = 6 },
      },
      ui.label "Price" { style = "button", fontSize = 16, text = "", depth = 6 },
    },
  },
}

return ui.box "StoreCellSmall" { size = { WIDTH, HEIGHT },
  StoreContainerSmall {
    _frame = ref("Frame", Sprite), _fill = ref("Fill", Sprite), _icon = ref("IconBox/Icon", Sprite),
    _iconFitter = ref("IconBox/Icon", FitSpriteToWidget), _checkedSubIcon = ref "IconBox/Checked",
    _eventSubIcon = ref "IconBox/Event", _valueLabel = ref("Value/Label", Label),
    _valueLayout = ref("Value", VerticalLayout), _buttonLayout = ref("Buy/Face/Row", HorizontalLayout),
    _timer = ref("Buy/Face/Row/Timer", AlignTimer), _clock = ref "Buy/Face/Row/Timer",
    _priceLabel = ref("Buy/Face/Row/Price", Label), _priceTypeIcon = ref("Buy/Face/Row/Currency/Icon", Sprite),
    _priceTypeIconFitter = ref("Buy/Face/Row/Currency", FitSpriteToWidget),
    _adIcon = ref "Buy/Face/Row/AdIcon", _button = ref("Buy", UIButtonOverlayOff),
    _mostPopularLabel = ref("MostPopular/Banner/Label", Label), _mostPopularBackground = ref("MostPopular/Banner", Sprite),
    _mostPopularSection = ref "MostPopular", _mostPopularLayout = ref("MostPopular", HorizontalLayout),
    _starGlintPrefab = "Prefabs/Store/StarGlint", _starAnimationPause = 3,
    _oldValueSection = ref "Value/OldValue", _oldValueLabel = ref("Value/OldValue/Label", Label),
    _lineThrough = ref("Value/OldValue/Line", Sprite), _lineThroughShadow = ref("Value/OldValue/LineShadow", Sprite),
    _infoIcon = ref "IconBox/Info",
    _starRenderObject = { name = "Stars", prefab = "Prefabs/Popups/Parts/TokenPrizeStars" },
    _starTexture = ref("IconBox/Stars", TextureWidget),
  },
  ui.rounded "Frame" { radius = 14, gradient = { palette.ocean, palette.peacock }, inset = 0, depth = 1 },
  ui.rounded "Fill" { radius = 11, gradient = { palette.boston, palette.smurf }, inset = { 4, 4, 4, 4 }, depth = 2 },
  -- The title reaches from the cell's right edge as far to the left as it then stays centred over the button: the
  -- cell's own width at its own size, and the room right of the icon in a wide cell.
  ui.box "Value" { size = { WIDTH - 8, 20 }, pin = "Top", at = { 0, -6 }, left = { ref "..", 0.5, -WIDTH // 2 + 4 },
    right = { ref "..", 1, -4 }, VerticalLayout { padding = 0 }, depth = 3,
    ui.box "OldValue" { size = { 60, 14 }, active = false, depth = 3,
      ui.label "Label" { style = "light", fontSize = 11, text = "", size = { 60, 14 }, maxLines = 1, depth = 3 },
      ui.rounded "LineShadow" { radius = 1, size = { 56, 3 }, at = { 0, -1 }, depth = 4 },
      ui.rounded "Line" { radius = 1, size = { 56, 2 }, depth = 5 },
    },
    -- The store gives the letters the cell's own dark colour and a pale rim, thick enough to part them from the fill.
    ui.label "Label" { style = "button", fontSize = 15, text = "", size = { WIDTH - 10, 20 }, left = { ref "..", 0, 1 },
      right = { ref "..", 1, -1 }, maxLines = 1, effectDistance = { 1.5, 2 }, depth = 3 },
  },
  -- A cell that a short view makes lower takes the room off its picture, which stays inside the cell.
  ui.box "IconBox" { size = { ICON, ICON_ROOM }, at = { 0, 6 }, left = { ref "..", 0, (WIDTH - ICON) // 2 },
    right = { ref "..", ICON_GROWTH, (WIDTH + ICON) // 2 - math.floor(ICON_GROWTH * WIDTH) },
    bottom = { ref "..", 0, ICON_FOOT }, top = { ref "..", 1, ICON_FOOT + ICON_ROOM - HEIGHT }, depth = 3,
    ui.texture "Stars" { size = { 96, 80 }, depth = 2, active = false },
    ui.sprite "Icon" { sprite = "icon_MysteryBox_big", size = { 56, 56 }, depth = 3,
      FitSpriteToWidget { _spriteToFit = ref("Icon", Sprite), _widgetContainer = ref("IconBox", Widget) } },
    ui.sprite "Checked" { sprite = "ic_check", size = { 22, 22 }, pin = "BottomRight", at = { 4, BADGE_DROP - 2 },
      depth = 5, active = false },
    -- The event's mark: the orange sticker that the menus show for an event, on the corner across from the info sign.
    ui.sprite "Event" { sprite = "exclamation_sticker", size = { 20, 20 }, pin = "TopLeft", at = { -12, -BADGE_DROP },
      depth = 8, active = false },
    ui.sprite "Info" { sprite = "sign_info", size = { 20, 20 }, pin = "TopRight", at = { 12, -BADGE_DROP }, depth = 8,
      touch = true, active = false, Button { onClick = { call(CELL, "OnInfoButtonClicked") } } },
  },
  ui.box "MostPopular" { size = { 10, 16 }, pin = "Top", at = { 0, 8 }, HorizontalLayout { padding = 0 }, depth = 6,
    active = false,
    ui.rounded "Banner" { radius = 6, size = { 80, 16 }, depth = 6,
      ui.label "Label" { style = "number", fontSize = 10, text = "", size = { 74, 12 }, maxLines = 1, depth = 7 } },
  },
  button,
}
