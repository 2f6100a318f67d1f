return popups.popup "ConfirmationPopup" { layer = "2DGUI", height = 300,
  ui.label "Title" { style = "heading", text = "ConfirmationPopup", pin = "Top", at = { 0, -30 } },
}
