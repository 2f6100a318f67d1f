-- One side of the conflict comparison: the device's or the cloud's progress on a card, its icon on top, the "best
-- choice" banner over the corner when it is the recommended one, its figures, and the button that keeps it.
local BLOCK = { 132, 236 }
local CELLS_WIDTH = BLOCK[1] - 12

return ui.box "CloudSaveConflictBlock" { size = BLOCK, layer = "2DGUI",
  CloudSaveConflictBlock { _cellPrefab = "Prefabs/Popups/Parts/CloudSaveProgressCell",
    _banner = ref("Banner", Sprite), _topIconFitter = ref("TopIconFrame", FitSpriteToWidget),
    _topIcon = ref("TopIconFrame/TopIcon", Sprite), _bannerTopLabel = ref("Banner/Top", Label),
    _bannerBottomLabel = ref("Banner/Bottom", Label), _buttonLabel = ref("Keep/Face/Label", Label),
    _cellLayout = ref("Cells", VerticalLayout) },
  ui.card "Card" { color = palette.white, inset = 0 },
  ui.box "TopIconFrame" { size = { 44, 44 }, pin = "Top", at = { 0, -12 },
    FitSpriteToWidget { _spriteToFit = ref("TopIcon", Sprite), _widgetContainer = ref("TopIconFrame", Widget) },
    ui.sprite "TopIcon" { sprite = "ic_phone", size = { 44, 44 } },
  },
  ui.rounded "Banner" { radius = 8, color = palette.grass, size = { 58, 34 }, pin = "TopRight", at = { 10, 10 },
    turn = { 0, 0, -12 }, depth = 4,
    ui.label "Top" { depth = 5, style = "number", fontSize = 14, text = "Best", size = { 52, 16 }, maxLines = 1, pin = "Top",
      at = { 0, -2 } },
    ui.label "Bottom" { depth = 5, style = "number", fontSize = 11, text = "choice", size = { 52, 13 }, maxLines = 1,
      pin = "Bottom", at = { 0, 3 } },
  },
  -- The rows hang down from the top of this strip.
  ui.box "Cells" { size = { CELLS_WIDTH, 1 }, pin = "Top", at = { 0, -66 },
    VerticalLayout { alignment = "Down", padding = 0 } },
  ui.button "Keep" { look = "primary", text = "Keep", size = { BLOCK[1] - 16, 44 }, pin = "Bottom", at = { 0, 10 },
    on_click = call("CloudSaveConflictBlock", "ButtonClicked") },
}
