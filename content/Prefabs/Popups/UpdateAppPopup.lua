-- A newer version in the store, with what it changes.
return popups.popup "UpdateAppPopup" { height = 320, on_close = call("UpdateAppPopup", "CloseClicked"),
  UpdateAppPopup { _title = ref("Title", Label), _buttonLabel = ref("Ok/Face/Label", Label),
    _changeListLabel = ref("Changes", Label), _buttonLayout = ref("Buttons", HorizontalLayout) },
  ui.label "Title" { style = "heading", text = "New version!", size = { 140, 30 }, maxLines = 1, pin = "TopLeft",
    at = { 20, -30 }, alignment = "Left" },
  ui.label "Changes" { text = "", size = { 140, 150 }, balanced = true, pin = "TopLeft", at = { 20, -70 },
    alignment = "Left" },
  ui.box "Buttons" { size = { 1, 1 }, pin = "Bottom", at = { -40, 45 }, HorizontalLayout {},
    ui.button "Ok" { look = "primary", text = "Update", size = { 160, 46 }, on_click = call("UpdateAppPopup", "OkClicked") },
  },
}
