-- A character on promotion: its name and tag over a stage in the promotion's gradient, with a flash and beams behind
-- the character (drawn by the menus' camera at the promotion's own anchor), the promotion's sticker, the time it has
-- left, and a button to the store's limited deals, where the character is sold.
local WIDTH = popups.WIDTH_MEDIUM
local POPUP = ref("CharacterPromotionPopup", CharacterPromotionPopup)

return popups.popup "CharacterPromotionPopup" { height = 390, on_close = call(POPUP, "OnCloseClicked"),
  CharacterPromotionPopup {
    _popupCharacterTitle = ref("Title", Label),
    _popupCharacterSubTitle = ref("Subtitle", Label),
    _popupStickerTexture = ref("Stage/Sticker", TextureWidget),
    _timerPrefab = "Prefabs/Challenges/DailyTimer",
    _timerContainer = ref("TimerSlot", Transform),
    _timerLayout = ref("TimerSlot", HorizontalLayout),
    _labelGotoShop = ref("GoToShop/Face/Label", Label),
    backgroundSprite = ref("Stage", Sprite),
    flashSprite = ref("Stage/Flash", Sprite),
  },
  ui.label "Title" { style = "heading", fontSize = 24, text = "", size = { WIDTH - 60, 28 }, pin = "Top",
    at = { 0, -18 }, maxLines = 1, depth = 3 },
  ui.label "Subtitle" { style = "heading", fontSize = 15, effect = "None", text = "", size = { WIDTH - 60, 18 },
    pin = "Top", at = { 0, -46 }, maxLines = 1, depth = 3 },
  ui.rounded "Stage" { radius = 14, size = { WIDTH - 30, 200 }, pin = "Top", at = { 0, -70 }, depth = 2,
    ui.sprite "Beams" { sprite = "rays", size = { 240, 240 }, scale = 0.8, depth = 3 },
    ui.sprite "Flash" { sprite = "glow", size = { 160, 160 }, depth = 4 },
    -- The promotion places and sizes it, from the stage's middle.
    ui.texture "Sticker" { size = { 48, 48 }, depth = 6 },
  },
  ui.box "TimerSlot" { size = { 1, 22 }, pin = "Top", at = { -30, -282 }, HorizontalLayout { padding = 0 } },
  ui.button "GoToShop" { look = "primary", text = "Go to Store", size = { 170, 48 }, pin = "Bottom", at = { 0, 20 },
    depth = 3, on_click = call(POPUP, "OnGoToShop") },
}
