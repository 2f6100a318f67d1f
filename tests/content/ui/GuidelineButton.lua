-- A front-screen menu button that leads to the friends' features, with its information icon and the icon's blink.
return ui.button "GuidelineButton" { layer = "2DGUI", icon = "star",
  on_click = call(ref("GuidelineButton", GuidelineButton), "OnClick"),
  GuidelineButton { guidelineButtonType = "FacebookOrCollect", _infoSprite = ref("Info", Sprite),
    _infoSpriteOverlay = ref("InfoOverlay", Sprite) },
  ui.sprite "Info" { sprite = "star", size = { 20, 20 }, active = false },
  ui.sprite "InfoOverlay" { sprite = "star", size = { 20, 20 }, active = false },
}
