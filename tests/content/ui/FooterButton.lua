-- A footer button as a screen builds it in code, with a counter for what is new behind it.
return ui.box "FooterButton" {
  size = { 60, 40 },
  touch = true,
  FooterButton {
    _baseWidget = ref("Base", Widget),
    _collider = ref(".", BoxCollider),
    _fill = ref("Base/Fill", Sprite),
    _overlay = ref("Base/Overlay", Sprite),
    _icon = ref("Base/Icon", Sprite),
    _title = ref("Base/Title", Label),
    _breadcrumb = ref("Base/Counter", Breadcrumb),
  },
  ui.box "Base" {
    size = { 60, 40 },
    ui.sprite "Fill" { inset = 0 },
    ui.sprite "Overlay" { inset = 4 },
    ui.sprite "Icon" { size = { 20, 20 }, at = { 0, 6 } },
    ui.label "Title" { text = "", size = { 56, 12 }, at = { 0, -12 } },
    ui.box "Counter" {
      size = { 16, 16 },
      pin = "TopRight",
      Breadcrumb { _normalBackground = ref("Bubble", Sprite), _exclamationMark = ref("Mark", Sprite), _number = ref("Number", Label) },
      ui.sprite "Bubble" { size = { 16, 16 } },
      ui.sprite "Mark" { size = { 4, 10 } },
      ui.label "Number" { text = "" },
    },
  },
}
