-- One power-up of the boosts: its icon with how many the player holds, its name and what it does, six boxes for the
-- tiers of a permanent upgrade, and the button that buys one more. The screen colours and fills it.
local WIDTH, HEIGHT = 300, 92
local ROW = ref("UpgradeRow", UpgradeContainer)

local function tier()
  return ui.box "Tier" { size = { 34, 20 },
    UpgradeTierHelper { _sprite = ref("Box", Sprite), _label = ref("Box/Time", Label) },
    ui.sprite "Box" { sprite = "upgrade_tier_slot", size = { 34, 20 }, depth = 4,
      ui.label "Time" { style = "number", fontSize = 11, text = "", size = { 30, 14 }, maxLines = 1, depth = 5 } },
  }
end

local button = ui.button "Buy" { look = "secondary", size = { 82, 36 }, pin = "Right", at = { -8, 8 }, depth = 4,
  on_click = call(ROW, "ButtonClicked"),
  UIButtonOverlayOff { fillWithPrimeColor = ref "Face/Fill", _fillSprite = ref("Face/Fill", Sprite),
    _overlay = ref("Face/Overlay", Sprite) },
  store.raised_face(3),
  UpgradeButtonHelper { _buttonHandler = ref("Buy", UIButtonOverlayOff), _buttonLabel = ref("Buy/Face/Row/Price", Label),
    _currencyIcon = ref("Buy/Face/Row/Coin", Sprite), _checkMarkIcon = ref("Buy/Face/Row/Check", Sprite),
    _buttonLayout = ref("Buy/Face/Row", HorizontalLayout) },
  edit "Face" {
    ui.box "Row" { size = { 10, 28 }, at = { 0, 2 }, HorizontalLayout { padding = 3 }, depth = 5,
      ui.sprite "Check" { sprite = "sign_check", size = { 16, 16 }, depth = 6, active = false },
      ui.sprite "Coin" { sprite = "icon_coin_large", size = { 18, 18 }, depth = 6 },
      ui.label "Price" { style = "button", fontSize = 14, text = "", depth = 6 },
    },
  },
}

return ui.box "UpgradeRow" { size = { WIDTH, HEIGHT },
  UpgradeContainer {
    _upgradeIcon = ref("Icon", Sprite), _background = ref("Background", Sprite), _iconValue = ref("Icon/Amount", Label),
    _header = ref("Name", Label), _description = ref("Description", Label),
    _buttonHelper = ref("Buy", UpgradeButtonHelper), _tierLayout = ref("Tiers", HorizontalLayout),
    _originalTierHelper = ref("Tiers/Tier", UpgradeTierHelper),
    -- Swells and settles in the first half of each period, and rests in the second.
    _buyableTierAnimationCurve = { keys = { { 0, 0, 0, 0 }, { 0.25, 1, 0, 0 }, { 0.5, 0, 0, 0 }, { 1, 0, 0, 0 } } },
  },
  ui.rounded "Background" { radius = 14, inset = 0, depth = 1 },
  ui.rounded "Sheet" { radius = 11, color = palette.fade(palette.blueBlack, 0.25), inset = 3, depth = 2 },
  ui.sprite "Icon" { sprite = "icon_upgrade_jetpack", size = { 56, 56 }, pin = "Left", at = { 10, 4 }, depth = 3,
    ui.label "Amount" { style = "number", fontSize = 14, text = "", size = { 30, 16 }, pin = "BottomRight",
      at = { 4, -4 }, depth = 4 } },
  ui.label "Name" { style = "title", fontSize = 16, text = "", size = { 130, 20 }, pin = "TopLeft", at = { 76, -8 },
    alignment = "Left", maxLines = 1, effect = "Outline", depth = 3 },
  ui.label "Description" { style = "light", fontSize = 11, text = "", size = { 130, 28 }, pin = "TopLeft",
    at = { 76, -28 }, alignment = "Left", maxLines = 2, balanced = true, effect = "Outline", depth = 3 },
  -- Six boxes from under the name to under the button; the layout centres them on this box.
  ui.box "Tiers" { size = { 214, 22 }, pin = "Bottom", at = { 35, 8 }, HorizontalLayout { padding = 2 }, depth = 3,
    tier() },
  button,
}
