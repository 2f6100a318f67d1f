-- The progress is safe in the cloud: over a night-blue skyline a headline, a cloud that pops up with a check mark,
-- and a line under them, which the popup animates in turn. A touch anywhere on it closes it; it has no close button.
local WIDTH, HEIGHT = 280, 300
local SCREEN = "CloudSaveCelebrationPopup"

return popups.popup(SCREEN) { height = HEIGHT, close = false, color = palette.smurf,
  CloudSaveCelebrationPopup { _headline = ref("Headline", Label), _subline = ref("Subline", Label),
    _skyline = ref("Skyline", Sprite), _cloud = ref("Cloud", Sprite), _checkmark = ref("Cloud/Check", Sprite) },
  ui.rounded "Skyline" { radius = 12, color = palette.royale, size = { WIDTH - 24, 70 }, pin = "Bottom", at = { 0, 12 } },
  ui.label "Headline" { style = "title", text = "Safe and Sound!", size = { WIDTH - 40, 36 }, maxLines = 1, pin = "Top",
    at = { 0, -26 } },
  ui.sprite "Cloud" { sprite = "ic_cloud", size = { 110, 110 }, at = { 0, 12 }, depth = 3,
    ui.sprite "Check" { sprite = "ic_check", size = { 44, 44 }, pin = "BottomRight", at = { 4, 6 }, depth = 4 },
  },
  ui.label "Subline" { style = "light", text = "Your progress is now saved in the cloud.", size = { WIDTH - 60, 44 },
    maxLines = 2, pin = "Bottom", at = { 0, 22 }, depth = 3 },
  ui.box "Touch" { inset = 0, touch = true, depth = 6, Button { onClick = { call(SCREEN, "PopupClicked") } } },
}
