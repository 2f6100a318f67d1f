-- The greeting after an update, with three lines of news; the callout takes the theme's colours.
return popups.popup "WelcomePopup" { height = 360, on_close = call("WelcomePopup", "OkClicked"),
  WelcomePopup { _centerAnchor = ref "Center", _tutorialMultiLinesPrefab = popups.TUTORIAL_LINES,
    _calloutLabel = ref("Callout/Label", Label), _buttonText = ref("Ok/Face/Label", Label),
    _calloutBackgroundSprite = ref("Callout", Sprite), _calloutBackgroundTriangleSprite = ref("Callout/Pointer", Sprite) },
  popups.character_parts { callout = "Welcome back!", on_ok = call("WelcomePopup", "OkClicked") },
}
