-- The wide cell of a duo promotion: the two characters on their boards on the left, a "Bundle" banner over the
-- corner, and on the right the pair's name and tag; the countdown and the button under them.
local size = store.WIDE
local cell = ref("BundleCell", StoreBundleContainer)

return ui.box "BundleCell" { size = size,
  StoreBundleContainer {
    _fill = ref("Fill", Sprite), _title = ref("Right/Title", Label), _description = ref("Right/Description", Label),
    _modelTexture = ref("Model", TextureWidget), _starObject = store.STARS,
    _button = ref("Buy", UIButtonOverlayOff), _buttonLabel = ref("Buy/Face/Row/Label", Label),
    _priceIcon = ref("Buy/Face/Row/Currency/Icon", Sprite),
    _priceIconFitter = ref("Buy/Face/Row/Currency", FitSpriteToWidget),
    _buttonLayout = ref("Buy/Face/Row", HorizontalLayout), _checkMark = ref "Buy/Face/Row/Check",
    _timerLabel = ref("Countdown/Title", Label), _timer = ref("Countdown/Timer", AlignTimer),
    _rightLayout = ref("Right", VerticalLayout),
    _banner = ref("Banner", Sprite), _bannerLabel = ref("Banner/Row/Label", Label),
    _bannerLayout = ref("Banner/Row", HorizontalLayout),
  },
  ui.rounded "Frame" { radius = 14, color = palette.midnight, inset = 0, depth = 1 },
  ui.rounded "Fill" { radius = 11, gradient = { palette.sun, palette.dutch }, inset = 3, depth = 2 },
  ui.texture "Model" { size = { 150, 124 }, pin = "Left", at = { 4, 0 }, depth = 3 },
  -- A pill that grows with its word.
  ui.rounded "Banner" { radius = 9, gradient = { palette.ruby, palette.crimson }, size = { 60, 18 }, pin = "TopLeft",
    at = { 10, -8 }, depth = 7,
    ui.box "Row" { size = { 1, 18 },
      HorizontalLayout { padding = 0, autosizeWidget = true, autosizeWidgetMargin = 16, autosizeWidgetMinWidth = 40,
        targetWidget = ref("Banner", Sprite) },
      ui.label "Label" { style = "number", fontSize = 12, text = "", maxLines = 1, depth = 8 },
    },
  },
  ui.box "Right" { size = { 136, 1 }, pin = "Right", at = { -8, 26 }, VerticalLayout { alignment = "Down", padding = 4 },
    depth = 4,
    ui.label "Title" { style = "title", fontSize = 18, text = "", size = { 136, 22 }, maxLines = 1, depth = 4 },
    ui.label "Description" { style = "light", fontSize = 11, text = "", size = { 136, 42 }, maxLines = 3, depth = 4 },
  },
  store.timer { 80, -6 },
  store.button(136, call(cell, "OnButtonClicked")) { at = { 72, 6 } },
}
