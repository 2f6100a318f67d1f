-- A footer button's counter: the bubble, its "!" and its number.
return ui.box "Counter" {
  size = { 24, 24 },
  Breadcrumb {
    _normalBackground = ref("Bubble", Sprite),
    _exclamationMark = ref("Mark", Sprite),
    _number = ref("Number", Label),
  },
  ui.sprite "Bubble" { size = { 24, 24 } },
  ui.sprite "Mark" { size = { 6, 14 } },
  ui.label "Number" { text = "" },
}
