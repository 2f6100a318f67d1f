return popups.popup "SettingsPopup" { layer = "2DGUI", height = 300,
  ui.label "Title" { style = "heading", text = "SettingsPopup", pin = "Top", at = { 0, -30 } },
}
