-- The two-button question. Its texts come from the variant that the caller chose; these are the quit question's, so
-- that the template reads as it will look. Green is the safe answer and red carries the question out, except in the
-- language question, where green switches. The popup keeps the way out where green stands here, on the left, and the
-- answer that carries the question out on the right, whichever colour each has.
local WIDTH, HEIGHT = 280, 236
local BUTTON = { 116, 46 }

return popups.popup "ConfirmationPopup" { height = HEIGHT,
  ConfirmationPopup { _title = ref("Title", Label), _description = ref("Description", Label),
    _greenButtonText = ref("Green/Face/Label", Label), _redButtonText = ref("Red/Face/Label", Label),
    _greenButton = ref "Green", _redButton = ref "Red" },
  ui.label "Title" { style = "heading", text = "Leaving already?", size = { WIDTH - 70, 30 }, maxLines = 1,
    pin = "Top", at = { 0, -26 } },
  ui.label "Description" { text = "Do you really want to quit the game?", size = { WIDTH - 44, 80 },
    at = { 0, 18 }, markup = true },
  ui.button "Green" { look = "primary", text = "NO", size = BUTTON, pin = "Bottom", at = { -64, 24 },
    on_click = call("ConfirmationPopup", "GreenClicked") },
  ui.button "Red" { look = "exit", text = "YES", size = BUTTON, pin = "Bottom", at = { 64, 24 },
    on_click = call("ConfirmationPopup", "RedClicked") },
}
