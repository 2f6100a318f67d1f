-- The anniversary board for one video: a green stage with the board's model over a flash, its name and tag, the time
-- left of the offer, and the video button, which says "No connection" until a video is ready.
local WIDTH = 280
return popups.popup "BirthdayBoardPopup" { height = 380, layer = "2DGUI",
  BirthdayBoardPopup {
    _boardAnchor = ref("Stage/BoardAnchor", Transform),
    _popupTitle = ref("Title", Label),
    _popupSubTitle = ref("Subtitle", Label),
    _popupStickerTexture = ref("Stage/Sticker", Widget),
    _timerPrefab = "Prefabs/Challenges/DailyTimer",
    _timerContainer = ref("TimerSlot", Transform),
    _labelGotoShop = ref("Note", Label),
    _backgroundSprite = ref("Stage", Sprite),
    _flashSprite = ref("Stage/Flash", Sprite),
    _horizontalLayout = ref("Get/Face/Row", HorizontalLayout),
    _buttonOverlay = ref("Get", UIButtonOverlayOff),
    _tvIcon = ref "Get/Face/Row/TV",
    _buttonLabel = ref("Get/Face/Row/Label", Label),
    _noConnectionIcon = ref "Get/Face/Row/NoConnection",
  },
  ui.label "Title" { style = "heading", fontSize = 24, text = "Cake Slice", size = { WIDTH - 60, 28 }, pin = "Top",
    at = { 0, -18 }, maxLines = 1, depth = 3 },
  ui.label "Subtitle" { style = "note", fontSize = 14, text = "Anniversary Special", size = { WIDTH - 60, 18 },
    pin = "Top", at = { 0, -46 }, maxLines = 1, depth = 3 },
  ui.rounded "Stage" { radius = 14, size = { WIDTH - 30, 180 }, pin = "Top", at = { 0, -70 }, depth = 2,
    gradient = { palette.hex "69CC20", palette.hex "AFE44D" },
    ui.sprite "Flash" { sprite = "rays", color = palette.fade(palette.white, 0.5), size = { 170, 170 }, depth = 3 },
    ui.sprite "Sticker" { sprite = "star", size = { 40, 40 }, pin = "TopLeft", at = { 10, -10 }, depth = 4 },
    -- The board's placement is shared by all its popups; this one's stage is lower and shorter, so the anchor
    -- shrinks it and stands it low enough that the cap stays under the subtitle. The anniversary board is a flat
    -- disc, which upright shows only its rim: the anchor tips it towards the camera so that its deck reads.
    ui.box "BoardAnchor" { size = { 1, 1 }, at = { 30, -44 }, scale = 0.52, turn = { -20, 0, 0 } },
  },
  ui.box "TimerSlot" { size = { 1, 1 }, pin = "Top", at = { -40, -262 } },
  ui.label "Note" { style = "note", text = "", size = { WIDTH - 40, 16 }, pin = "Bottom", at = { 0, 74 }, depth = 3 },
  ui.button "Get" { look = "special", size = { 190, 50 }, pin = "Bottom", at = { 0, 18 }, depth = 3,
    on_click = call("BirthdayBoardPopup", "OnClick"),
    UIButtonOverlayOff { fillWithPrimeColor = ref "Face/Fill", _fillSprite = ref("Face/Fill", Sprite),
      _overlay = ref("Face/Overlay", Sprite) },
    edit "Face" {
      ui.box "Row" { size = { 10, 40 }, HorizontalLayout { padding = 6 }, depth = 5,
        ui.sprite "TV" { sprite = "sign_tv", size = { 26, 26 }, depth = 6, active = false },
        ui.sprite "NoConnection" { sprite = "sign_cross", size = { 22, 22 }, depth = 6 },
        ui.label "Label" { style = "button", text = "No connection", maxLines = 1, depth = 6 },
      },
    },
  },
}
