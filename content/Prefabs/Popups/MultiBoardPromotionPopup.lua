-- Three boards on promotion together: the promotion's title and subtitle, the boards side by side, each turning in
-- its own picture over its own colours with its name and price under it, the time the promotion has left, and a
-- button to the store, where they are sold.
local WIDTH = popups.WIDTH_LARGE
local POPUP = ref("MultiBoardPromotionPopup", MultiBoardPromotionPopup)
local ENTRY = { 88, 150 }

local function entry(name, x)
  return ui.box(name) { size = ENTRY, pin = "Top", at = { x, -76 },
    MultiboardPromotionEntryView {
      _currencyContainer = ref("Price", HorizontalLayout), _spriteCurrency = ref("Price/Icon", Sprite),
      _labelCost = ref("Price/Cost", Label), _labelTitle = ref("Name", Label),
      _starObject = store.STARS, _boardTexture = ref("Card/Board", TextureWidget),
      _widgetStroke = ref("Stroke", Widget), _widgetBackdrop = ref("Card", Widget),
      _spriteBackground = ref("Card/Fill", Sprite), _spriteFlash = ref("Card/Fill/Flash", Sprite),
      _spriteFlare1 = ref("Card/Fill/Flare1", Sprite), _spriteFlare2 = ref("Card/Fill/Flare2", Sprite),
      _spriteFlare3 = ref("Card/Fill/Flare3", Sprite), _spriteFlare4 = ref("Card/Fill/Flare4", Sprite),
    },
    ui.rounded "Stroke" { radius = 12, inset = -3, depth = 2 },
    ui.rounded "Card" { radius = 10, inset = 0, depth = 3,
      ui.rounded "Fill" { radius = 8, inset = { 4, 40, 4, 4 }, depth = 4,
        ui.sprite "Flare1" { sprite = "rays", size = { 70, 70 }, at = { -18, 22 }, scale = 0.6, depth = 5 },
        ui.sprite "Flare2" { sprite = "rays", size = { 70, 70 }, at = { 18, 22 }, scale = 0.6, depth = 5 },
        ui.sprite "Flare3" { sprite = "rays", size = { 70, 70 }, at = { -18, -22 }, scale = 0.6, depth = 5 },
        ui.sprite "Flare4" { sprite = "rays", size = { 70, 70 }, at = { 18, -22 }, scale = 0.6, depth = 5 },
        ui.sprite "Flash" { sprite = "glow", size = { 80, 80 }, depth = 6 },
      },
      ui.texture "Board" { size = { 80, 100 }, pin = "Top", at = { 0, -4 }, depth = 7 },
    },
    ui.label "Name" { style = "heading", fontSize = 13, effect = "None", text = "", size = { ENTRY[1] - 8, 16 },
      pin = "Bottom", at = { 0, 22 }, maxLines = 1, depth = 8 },
    ui.box "Price" { size = { 1, 18 }, pin = "Bottom", at = { 0, 4 }, HorizontalLayout { padding = 3 }, depth = 8,
      ui.sprite "Icon" { sprite = "icon_coin_large", size = { 20, 20 }, depth = 8 },
      ui.label "Cost" { style = "number", text = "", maxLines = 1, depth = 8 },
    },
  }
end

return popups.popup "MultiBoardPromotionPopup" { size = "Large", height = 360, on_close = call(POPUP, "OnCloseClicked"),
  MultiBoardPromotionPopup {
    _labelTitle = ref("Title", Label),
    _labelSubtitle = ref("Subtitle", Label),
    _imageSticker = ref("Sticker", TextureWidget),
    _timerPrefab = "Prefabs/Challenges/DailyTimer",
    _timerContainer = ref("TimerSlot", Transform),
    _timerLayout = ref("TimerSlot", HorizontalLayout),
    _labelGotoShop = ref("GoToShop/Face/Label", Label),
    _leftEntryView = ref("Left", MultiboardPromotionEntryView),
    _centerEntryView = ref("Center", MultiboardPromotionEntryView),
    _rightEntryView = ref("Right", MultiboardPromotionEntryView),
  },
  ui.label "Title" { style = "heading", fontSize = 24, text = "", size = { WIDTH - 70, 28 }, pin = "Top",
    at = { 0, -18 }, maxLines = 1, depth = 3 },
  ui.label "Subtitle" { style = "heading", fontSize = 15, effect = "None", text = "", size = { WIDTH - 70, 18 },
    pin = "Top", at = { 0, -46 }, maxLines = 1, depth = 3 },
  ui.texture "Sticker" { size = { 44, 44 }, pin = "TopLeft", at = { 8, -8 }, depth = 9 },
  entry("Left", -94), entry("Center", 0), entry("Right", 94),
  ui.box "TimerSlot" { size = { 1, 22 }, pin = "Top", at = { 0, -240 }, HorizontalLayout { padding = 0 } },
  ui.button "GoToShop" { look = "primary", text = "Go to Store", size = { 170, 48 }, pin = "Bottom", at = { 0, 20 },
    depth = 3, on_click = call(POPUP, "OnGoToShop") },
}
