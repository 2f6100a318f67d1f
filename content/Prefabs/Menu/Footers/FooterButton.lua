-- A footer button that a screen sets up in code for each of its pages: its icon, title, width, colours and counter
-- come with the set-up.

local HEIGHT, ICON = 52, 26

return ui.box "FooterButton" { size = { 80, HEIGHT }, touch = true, layer = "2DGUI",
  FooterButton {
    _baseWidget = ref(".", Widget), _collider = ref(".", BoxCollider), _fill = ref("Fill", Sprite),
    _overlay = ref("Overlay", Sprite), _icon = ref("Icon", Sprite), _title = ref("Title", Label),
    _breadcrumb = ref("Counter", Breadcrumb),
  },
  ui.sprite "Fill" { sprite = "button", inset = 0, depth = 2 },
  ui.sprite "Overlay" { sprite = "button_light", inset = 0, depth = 3 },
  ui.sprite "Icon" { sprite = "icon_back_menu", size = { ICON, ICON }, pin = "Top", at = { 0, -5 }, depth = 4 },
  ui.label "Title" { style = "button", fontSize = 13, text = "", size = { 72, 14 }, pin = "Bottom", at = { 0, 8 },
    maxLines = 1, depth = 5 },
  footers.counter "Counter" {},
}
