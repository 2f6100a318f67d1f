-- The interface as the game scene has it, with only the layers that the screen controller fills.
return ui.root "Interface" {
  layer = "2DGUI",
  UIScreenController {
    _backgroundLayer = ref "Background", _screenLayer = ref "Screens", _popupLayer = ref "Popups",
    _overlayLayer = ref "Overlay", root = ref(".", WidgetRoot), messageHelper = ref("Message", UIMessageHelper),
  },
  ui.box "Background" { inset = 0 },
  ui.box "Screens" { inset = 0 },
  ui.box "Popups" { inset = 0 },
  ui.box "Overlay" { inset = 0,
    ui.label "Message" { style = "title", size = { 300, 40 }, UIMessageHelper {} },
  },
}
