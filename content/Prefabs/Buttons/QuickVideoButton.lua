-- The front screen's button for a free video, wearing the prize that the video pays.
return ui.button "QuickVideoButton" { look = "primary", icon = "icon_video", size = { 44, 44 }, layer = "2DGUI",
  on_click = call(ref("QuickVideoButton", QuickVideoButtonHelper), "Clicked"),
  QuickVideoButtonHelper { _coinIcon = ref("Coin", Sprite), _keyIcon = ref("Key", Sprite),
    _flashOverlay = ref("Flash", Sprite) },
  ui.sprite "Coin" { sprite = "coin", size = { 18, 18 }, pin = "BottomRight", at = { 4, -4 }, depth = 3 },
  ui.sprite "Key" { sprite = "key", size = { 18, 18 }, pin = "BottomRight", at = { 4, -4 }, depth = 3,
    active = false },
  ui.sprite "Flash" { sprite = "button_light", color = palette.fade(palette.white, 0.8), inset = 0, depth = 4,
    active = false },
}
