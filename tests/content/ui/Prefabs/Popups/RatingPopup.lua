return popups.popup "RatingPopup" { layer = "2DGUI", height = 300,
  ui.label "Title" { style = "heading", text = "RatingPopup", pin = "Top", at = { 0, -30 } },
}
