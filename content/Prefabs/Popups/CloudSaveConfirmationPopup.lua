-- The last question before a cloud-save step that cannot be undone. Its question, captions and icons come from the
-- step that the caller prepared; these are the disconnect question's, so that the template reads as it will look.
-- The left button is the "bad" one: the disconnect itself there, a cancel in the other questions.
local WIDTH, HEIGHT = 280, 236
local BUTTON = { 116, 46 }
local SCREEN = "CloudSaveConfirmationPopup"

return popups.popup(SCREEN) { height = HEIGHT,
  CloudSaveConfirmationPopup { _text = ref("Text", Label), _badButton = ref("Bad/Face/Label", Label),
    _goodButton = ref("Good/Face/Label", Label), _cornerIcon = ref("Corner/Icon", Sprite),
    _cornerAccentIcon = ref("Corner/AccentFrame/Accent", Sprite), _fitCornerIcon = ref("Corner", FitSpriteToWidget),
    _fitCornerAccentIcon = ref("Corner/AccentFrame", FitSpriteToWidget) },
  -- Inside the frame's corner and clear of the question's first line.
  ui.box "Corner" { size = { 56, 56 }, pin = "TopLeft", at = { 10, -8 }, depth = 4,
    FitSpriteToWidget { _spriteToFit = ref("Icon", Sprite), _widgetContainer = ref("Corner", Widget) },
    ui.sprite "Icon" { sprite = "ic_cloud", size = { 56, 56 } },
    ui.box "AccentFrame" { size = { 24, 24 }, pin = "BottomRight", at = { 2, 4 }, depth = 5,
      FitSpriteToWidget { _spriteToFit = ref("Accent", Sprite), _widgetContainer = ref("AccentFrame", Widget) },
      ui.sprite "Accent" { sprite = "ic_x_red", size = { 24, 24 } },
    },
  },
  ui.label "Text" { text = "Turn off Cloud Save? New progress will only be saved on this device.",
    size = { WIDTH - 48, 96 }, at = { 0, 26 }, markup = true },
  ui.button "Bad" { look = "tertiary", text = "Disconnect", size = BUTTON, pin = "Bottom", at = { -64, 24 },
    on_click = call(SCREEN, "BadButtonClicked") },
  ui.button "Good" { look = "primary", text = "Cancel", size = BUTTON, pin = "Bottom", at = { 64, 24 },
    on_click = call(SCREEN, "GoodButtonClicked") },
}
