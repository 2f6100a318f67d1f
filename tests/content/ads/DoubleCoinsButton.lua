-- The coin-bonus offer as a button, with only the parts that it dresses.
return ui.box "DoubleCoinsButton" { size = { 200, 60 },
  DoubleCoinsVideoButton { _bigFill = ref("Big", Sprite), _smallFill = ref("Small", Sprite),
    _bigOverlay = ref("BigOverlay", Sprite), _smallOverlay = ref("SmallOverlay", Sprite),
    _title = ref("Title", Label), _subtitle = ref("Subtitle", Label) },
  ui.sprite "Big" { sprite = "button", inset = 0 },
  ui.sprite "Small" { sprite = "button", size = { 60, 40 }, pin = "Right" },
  ui.sprite "BigOverlay" { sprite = "button_light", inset = 0 },
  ui.sprite "SmallOverlay" { sprite = "button_light", size = { 60, 40 }, pin = "Right" },
  ui.label "Title" { style = "heading", text = "", size = { 120, 24 }, pin = "TopLeft" },
  ui.label "Subtitle" { style = "button", text = "", size = { 120, 24 }, pin = "BottomLeft" },
}
