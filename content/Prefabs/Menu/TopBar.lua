-- The strip across the top of the menus. The bar moves itself in and out; its three groups are rows that the bar
-- lines up and places, from the left and right edges, with the hoverboards between them.

local BAR = { 320, 26 }
local BOX_HEIGHT = 22

-- Units between a box's edge and what it shows, and between an icon and its number.
local BOX_MARGIN = 8
local ICON_GAP = 2

-- A row in the middle of a box that the row widens or narrows to what it shows.
local function content_row(name, box, contents)
  return ui.box(name) { size = { 1, BOX_HEIGHT },
    HorizontalLayout { padding = ICON_GAP, autosizeWidget = true, autosizeWidgetMargin = BOX_MARGIN,
      autosizeWidgetMinWidth = BOX_HEIGHT, targetWidget = ref(box, Widget), adjustWidgetPosition = false },
    table.unpack(contents),
  }
end

-- A box that a tap opens a popup from: shadow, raised background, an icon and the number beside it, the box as wide
-- as the two.
local function stat_box(path, icon, label, handler)
  local name = path:match "[^/]+$"
  return ui.box(name) {
    size = { BOX_HEIGHT, BOX_HEIGHT },
    touch = true,
    Button { body = ref "Body", onClick = { call("TopBar", handler) } },
    ui.sprite "Shadow" { sprite = "rounded", inset = { 0, -2, 0, 2 } },
    ui.box "Body" { inset = 0,
      ui.sprite "Background" { sprite = "rounded", inset = 0 },
      content_row("Row", path, {
        ui.sprite "Icon" { sprite = icon, size = { 16, 16 } },
        ui.label(label) { style = "number", text = "0", maxLines = 1 },
      }),
    },
  }
end

return ui.box "TopBar" {
  size = BAR, layer = "2DGUI",
  -- While it shows: over the popups, dim and all, and over those that a push raises above others, since its buttons
  -- open and close them; under the overlays that hold the interface still.
  Panel { depth = 50 },
  TopBar {
    _background = ref("Background", Sprite),
    _settingsIcon = ref("Right/Settings/Body/Icon", Sprite),
    _buttonBackgrounds = {
      ref("Left/Score/Body/Background", Sprite), ref("Centre/Hoverboards/Body/Background", Sprite),
      ref("Right/Coinbox/Body/Background", Sprite), ref("Right/Settings/Body/Background", Sprite),
    },
    _buttonShadows = {
      ref("Left/Score/Shadow", Sprite), ref("Centre/Hoverboards/Shadow", Sprite),
      ref("Right/Coinbox/Shadow", Sprite), ref("Right/Settings/Shadow", Sprite),
    },
    _scoreLabel = ref("Left/Score/Body/Row/ScoreLabel", Label),
    _hoverboardsLabel = ref("Centre/Hoverboards/Body/Row/HoverboardsLabel", Label),
    _coinsLabel = ref("Right/Coinbox/Body/Currency/Coins", Label),
    _keysLabel = ref("Right/Coinbox/Body/Currency/Keys", Label),
    _dummyCurrency = ref("Right/Coinbox/Body/DummyCoins", Label),
    _coinboxFunds = ref("Right/Coinbox/Body/Currency", Widget),
    _coinboxFundsBackground = ref("Right/Coinbox/Body/Background", Widget),
    _currencyBackground = ref("Right/Coinbox/Body/Background", Widget),
    _currencyShadow = ref("Right/Coinbox/Shadow", Widget),
    _currencyTextWidget = ref("Right/Coinbox/Body/Currency", Widget),
    _currencyContainer = ref("Right/Coinbox", Widget),
    _scoreBackground = ref("Left/Score/Body/Background", Widget),
    _scoreShadow = ref("Left/Score/Shadow", Widget),
    _scoreContainer = ref("Left/Score", Widget),
    _leftLayout = ref("Left", HorizontalLayout),
    _centerLayout = ref("Centre", HorizontalLayout),
    _rightLayout = ref("Right", HorizontalLayout),
    _hoverboardTutorial = ref("Centre/Hoverboards/Hint", TutorialIconAnimation),
    _clickAreasLockedDuringTutorial = { ref("Centre/Hoverboards", BoxCollider), ref("Right/Coinbox", BoxCollider) },
    -- Units of boxes: with the full coins and keys beside them, wider than this and the score turns to "...".
    _widthThreshold = 200,
    -- The numbers take the width of their texts, so full ones need no extra room.
    _labelExtention = 0,
    _screensToDisplayFullStats = { "GameOverScreen", "StoreScreen", "UpgradeScreen", "FreeStuffScreen" },
    _popupsToDisplayFullStats = { "NotEnoughCurrencyPopup", "ConsumablesPopup" },
  },
  ui.sprite "Background" { sprite = "solid", inset = { 0, 0, 0, -40 } },
  -- Plain rows rather than boxes, so that the bar measures only what they show.
  object "Left" { HorizontalLayout { alignment = "Left" },
    stat_box("Left/Score", "star", "ScoreLabel", "ScoreClicked"),
  },
  object "Centre" { HorizontalLayout { alignment = "Center" },
    stat_box("Centre/Hoverboards", "hoverboard", "HoverboardsLabel", "HoverboardsClicked") {
      -- Pops in over the right end of the board's box, as narrow as a single digit makes it, while its introduction
      -- is due, then blinks.
      object "Hint" { at = { 18, 5 },
        TutorialIconAnimation { _mainIcon = ref("Icon", Sprite), _blinkIcon = ref("Blink", Sprite) },
        ui.sprite "Icon" { sprite = "exclamation_sticker", size = { 14, 14 }, depth = 6 },
        ui.sprite "Blink" { sprite = "exclamation_sticker", size = { 14, 14 }, depth = 7, color = palette.glow },
      },
    },
  },
  object "Right" { HorizontalLayout { alignment = "Right", padding = 4 },
    ui.box "Coinbox" { size = { BOX_HEIGHT, BOX_HEIGHT }, touch = true,
      Button { body = ref "Body", onClick = { call("TopBar", "CoinboxClicked") } },
      ui.sprite "Shadow" { sprite = "rounded", inset = { 0, -2, 0, 2 } },
      ui.box "Body" { inset = 0,
        ui.sprite "Background" { sprite = "rounded", inset = 0 },
        -- The numbers take the width of their texts, short or full, and the box the width of the row.
        content_row("Currency", "Right/Coinbox", {
          ui.sprite "CoinIcon" { sprite = "coin", size = { 16, 16 } },
          ui.label "Coins" { style = "number", text = "0", maxLines = 1 },
          -- Keeps the key apart from the coins it follows.
          ui.box "Gap" { size = { 3, 1 } },
          ui.sprite "KeyIcon" { sprite = "key", size = { 16, 16 } },
          ui.label "Keys" { style = "number", text = "0", maxLines = 1 },
        }),
        -- Stands in for the coins on the game-over screen, which counts them up; the bar moves it over them.
        ui.label "DummyCoins" { style = "number", text = "0",
          color = palette.fade(palette.white, 0), maxLines = 1 },
      },
    },
    ui.box "Settings" { size = { 26, BOX_HEIGHT }, touch = true,
      Button { body = ref "Body", onClick = { call("TopBar", "SettingsClicked") } },
      ui.sprite "Shadow" { sprite = "rounded", inset = { 0, -2, 0, 2 } },
      ui.box "Body" { inset = 0,
        ui.sprite "Background" { sprite = "rounded", inset = 0 },
        ui.sprite "Icon" { sprite = "settings", size = { 16, 16 } },
      },
    },
  },
}
