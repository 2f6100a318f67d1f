-- The invitation to the cloud save: a headline, a speech bubble over a cloud above a night-blue skyline, a line on
-- the skyline of what it is for, and the button that switches it on, with a spinner while it signs in. The wording
-- follows whether the player is signed in to the phone's account already.
local WIDTH, HEIGHT = 280, 330
local SCREEN = "CloudSaveIntroductionPopup"

return popups.popup(SCREEN) { height = HEIGHT, on_close = call(SCREEN, "CloseClicked"),
  CloudSaveIntroductionPopup { _header = ref("Header", Label), _speechBubbleText = ref("Bubble/Label", Label),
    _bottomText = ref("Skyline/Text", Label), _buttonText = ref("SaveNow/Face/Label", Label),
    _skyline = ref("Skyline", Sprite), _skylineFiller = ref("Skyline/Filler", Sprite),
    _buttonOverlay = ref("SaveNow", UIButtonOverlayOff), _spinner = ref("SaveNow/Spinner", Sprite) },
  ui.label "Header" { style = "heading", text = "Cloud Save", size = { WIDTH - 80, 30 }, maxLines = 1, pin = "Top",
    at = { 0, -22 } },
  ui.rounded "Bubble" { radius = 14, color = palette.white, size = { WIDTH - 60, 44 }, pin = "Top", at = { 0, -58 },
    ui.sprite "Pointer" { sprite = "disc", color = palette.white, size = { 14, 14 }, pin = "Bottom", at = { 0, -5 } },
    ui.label "Label" { text = "Let's keep your progress safe!", size = { WIDTH - 76, 36 }, maxLines = 2,
      balanced = true },
  },
  ui.sprite "Cloud" { sprite = "ic_cloud", size = { 72, 72 }, pin = "Top", at = { 0, -110 }, depth = 3 },
  ui.rounded "Skyline" { radius = 12, color = palette.royale, size = { WIDTH - 36, 70 }, pin = "Top", at = { 0, -170 },
    ui.rounded "Filler" { radius = 6, color = palette.royale, size = { WIDTH - 36, 12 }, pin = "Top", at = { 0, 4 } },
    ui.label "Text" { style = "light", effect = "Outline", fontSize = 14, text = "Sign in to keep your progress safe.",
      size = { WIDTH - 56, 56 }, maxLines = 3, balanced = true, depth = 3 },
  },
  popups.switchable_button("SaveNow", { text = "Sign in", size = { 180, 46 }, pin = "Bottom", at = { 0, 22 },
    on_click = call(SCREEN, "SaveNowClicked") }) {
    ui.sprite "Spinner" { sprite = "spinner", size = { 26, 26 }, depth = 6, active = false },
  },
}
