-- The OK button that a popup builds when it only tells the player something.
return ui.button "OkButton" { look = "primary", text = "OK", size = { 140, 44 },
  OkButtonHelper { _okButtonLabel = ref("Label", Label) },
}
