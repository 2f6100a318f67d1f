-- A board on promotion: its name and tag over a stage in the promotion's colours, with a flash and beams behind the
-- board, which the player's character rides there (drawn by the menus' camera); the time the promotion has left; and
-- the board's own select button, which buys or selects it.
local WIDTH = popups.WIDTH_MEDIUM
local POPUP = ref("BoardPromotionPopup", BoardPromotionPopup)

return popups.popup "BoardPromotionPopup" { height = 380, on_close = call(POPUP, "OnCloseClicked"),
  BoardPromotionPopup {
    -- The board's placement is shared by all its popups; on this stage the anchor stands it low enough that the
    -- character's head stays under the subtitle.
    MODEL_POSITION = { 0, -44, 0 },
    _popupBoardTitle = ref("Title", Label),
    _popupBoardSubTitle = ref("Subtitle", Label),
    _popupStickerTexture = ref("Stage/Sticker", TextureWidget),
    _timerPrefab = "Prefabs/Challenges/DailyTimer",
    _timerContainer = ref("TimerSlot", Transform),
    _timerLayout = ref("TimerSlot", HorizontalLayout),
    _backgroundSprite = ref("Stage", Sprite),
    _flashSprite = ref("Stage/Flash", Sprite),
    _boardAnchor = ref("Stage/BoardAnchor", Transform),
    _boardSelectButtonPrefab = "Prefabs/Menu/Boards/BoardSelectButton",
    _boardSelectButtonParent = ref("ButtonSlot", Transform),
  },
  ui.label "Title" { style = "heading", fontSize = 24, text = "", size = { WIDTH - 60, 28 }, pin = "Top",
    at = { 0, -18 }, maxLines = 1, depth = 3 },
  ui.label "Subtitle" { style = "heading", fontSize = 15, effect = "None", text = "", size = { WIDTH - 60, 18 },
    pin = "Top", at = { 0, -46 }, maxLines = 1, depth = 3 },
  ui.rounded "Stage" { radius = 14, size = { WIDTH - 30, 180 }, pin = "Top", at = { 0, -70 }, depth = 2,
    ui.sprite "Beams" { sprite = "rays", size = { 240, 240 }, scale = 0.75, depth = 3 },
    ui.sprite "Flash" { sprite = "glow", size = { 150, 150 }, depth = 4 },
    ui.texture "Sticker" { size = { 48, 48 }, pin = "TopLeft", at = { 8, -8 }, depth = 6 },
    ui.box "BoardAnchor" { size = { 1, 1 }, scale = 0.52 },
  },
  ui.box "TimerSlot" { size = { 1, 22 }, pin = "Top", at = { -30, -262 }, HorizontalLayout { padding = 0 } },
  ui.box "ButtonSlot" { size = { 1, 1 }, pin = "Bottom", at = { 0, 44 }, depth = 3 },
}
