-- A waiting banner: its message and the wheel that turns while it shows.
return ui.box "SpinnerBanner" {
  size = { 200, 40 },
  UISlideInSpinner { _messageLabel = ref("Message", Label), _spinner = ref "Wheel" },
  ui.sprite "Wheel" { size = { 20, 20 } },
  ui.label "Message" { text = "", size = { 150, 20 } },
}
