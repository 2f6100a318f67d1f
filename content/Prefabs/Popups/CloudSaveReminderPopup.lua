-- The progress has not reached the cloud for a day: a headline and a line of why, the time of the last sync on a
-- sandy skyline, and the two ways out, switching the cloud save off or fixing it.
local WIDTH, HEIGHT = 280, 290
local SCREEN = "CloudSaveReminderPopup"

return popups.popup(SCREEN) { height = HEIGHT, on_close = call(SCREEN, "CloseClicked"),
  CloudSaveReminderPopup { _headline = ref("Headline", Label), _subline = ref("Subline", Label),
    _messageLabel = ref("Stage/Message", Label), _disableLabel = ref("Disable/Face/Label", Label),
    _fixLabel = ref("Fix/Face/Label", Label), _skyline = ref("Stage/Skyline", Sprite),
    _background = ref("Stage", Sprite) },
  ui.label "Headline" { style = "heading", text = "Not Synced", size = { WIDTH - 80, 30 }, maxLines = 1, pin = "Top",
    at = { 0, -22 } },
  ui.label "Subline" { text = "Your latest progress isn't in the cloud yet.", size = { WIDTH - 44, 44 }, maxLines = 2,
    balanced = true, pin = "Top", at = { 0, -56 } },
  ui.rounded "Stage" { radius = 14, color = palette.sand, size = { WIDTH - 36, 90 }, pin = "Top", at = { 0, -112 },
    ui.sprite "Skyline" { sprite = "popup_skyline", color = palette.desert, size = { WIDTH - 36, 30 }, pin = "Bottom",
      at = { 0, 0 }, depth = 1 },
    ui.sprite "Cloud" { sprite = "ic_brdrcmb_error", size = { 44, 44 }, pin = "Left", at = { 12, 8 }, depth = 2 },
    ui.label "Message" { style = "heading", fontSize = 15, effect = "Outline", text = "Last synced: 2 days ago",
      size = { WIDTH - 110, 40 }, maxLines = 2, balanced = true, pin = "Right", at = { -12, 8 }, depth = 3 },
  },
  ui.button "Disable" { look = "tertiary", text = "Turn off", size = { 110, 44 }, pin = "Bottom", at = { -64, 24 },
    on_click = call(SCREEN, "DisableClicked") },
  ui.button "Fix" { look = "primary", text = "Fix it", size = { 110, 44 }, pin = "Bottom", at = { 64, 24 },
    on_click = call(SCREEN, "FixClicked") },
}
