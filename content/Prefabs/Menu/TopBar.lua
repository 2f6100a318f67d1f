-- The strip across the top of the menus. The bar moves itself in and out; its three groups are rows that the bar
-- lines up and places, from the left and right edges, with the hoverboards between them.

local BAR = { 320, 26 }
local BOX_HEIGHT = 22

-- A box that a tap opens a popup from: shadow, raised background, an icon and the number beside it.
local function stat_box(name, width, icon, label, handler)
  return ui.box(name) {
    size = { width, BOX_HEIGHT },
    touch = true,
    Button { body = ref "Body", onClick = { call("TopBar", handler) } },
    ui.sprite "Shadow" { sprite = "rounded", inset = { 0, -2, 0, 2 } },
    ui.box "Body" { inset = 0,
      ui.sprite "Background" { sprite = "rounded", inset = 0 },
      ui.sprite "Icon" { sprite = icon, size = { 16, 16 }, pin = "Left", at = { 4, 0 } },
      ui.label(label) { style = "number", text = "0", size = { width - 26, 16 }, pin = "Right", at = { -4, 0 },
        maxLines = 1 },
    },
  }
end

return ui.box "TopBar" {
  size = BAR, layer = "2DGUI",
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
    _scoreLabel = ref("Left/Score/Body/ScoreLabel", Label),
    _hoverboardsLabel = ref("Centre/Hoverboards/Body/HoverboardsLabel", Label),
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
    _screensToDisplayFullStats = { "GameOverScreen", "StoreScreen", "UpgradeScreen", "FreeStuffScreen" },
    _popupsToDisplayFullStats = { "NotEnoughCurrencyPopup", "ConsumablesPopup" },
  },
  ui.sprite "Background" { sprite = "solid", inset = { 0, 0, 0, -40 } },
  -- Plain rows rather than boxes, so that the bar measures only what they show.
  object "Left" { HorizontalLayout { alignment = "Left" },
    stat_box("Score", 96, "star", "ScoreLabel", "ScoreClicked"),
  },
  object "Centre" { HorizontalLayout { alignment = "Center" },
    stat_box("Hoverboards", 56, "hoverboard", "HoverboardsLabel", "HoverboardsClicked") {
      -- Pops in over the board's box while its introduction is due, then blinks.
      object "Hint" { at = { 24, 10 },
        TutorialIconAnimation { _mainIcon = ref("Icon", Sprite), _blinkIcon = ref("Blink", Sprite) },
        ui.sprite "Icon" { sprite = "exclamation_sticker", size = { 14, 14 }, depth = 6 },
        ui.sprite "Blink" { sprite = "exclamation_sticker", size = { 14, 14 }, depth = 7, color = palette.glow },
      },
    },
  },
  object "Right" { HorizontalLayout { alignment = "Right", padding = 4 },
    ui.box "Coinbox" { size = { 120, BOX_HEIGHT }, touch = true,
      Button { body = ref "Body", onClick = { call("TopBar", "CoinboxClicked") } },
      ui.sprite "Shadow" { sprite = "rounded", inset = { 0, -2, 0, 2 } },
      ui.box "Body" { inset = 0,
        ui.sprite "Background" { sprite = "rounded", inset = 0 },
        ui.box "Currency" { inset = 0,
          ui.sprite "CoinIcon" { sprite = "coin", size = { 16, 16 }, pin = "Left", at = { 4, 0 } },
          ui.label "Coins" { style = "number", text = "0", size = { 50, 16 }, pin = "Left", at = { 22, 0 }, maxLines = 1 },
          ui.sprite "KeyIcon" { sprite = "key", size = { 16, 16 }, pin = "Right", at = { -34, 0 } },
          ui.label "Keys" { style = "number", text = "0", size = { 30, 16 }, pin = "Right", at = { -4, 0 }, maxLines = 1 },
        },
        ui.label "DummyCoins" { style = "number", text = "0", size = { 50, 16 }, pin = "Left", at = { 22, 0 },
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
