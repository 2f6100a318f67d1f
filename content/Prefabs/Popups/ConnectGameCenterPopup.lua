-- Why Game Center comes first, before the cloud can keep the progress.
local WIDTH, HEIGHT = 280, 260

return popups.popup "ConnectGameCenterPopup" { height = HEIGHT,
  ConnectGameCenterPopup { _descriptionLabel = ref("Description", Label), _titleLabel = ref("Title", Label),
    _okButtonLabel = ref("Ok/Face/Label", Label), _descriptionBackground = ref("DescriptionBackground", Sprite) },
  ui.label "Title" { style = "heading", text = "Game Center", size = { WIDTH - 80, 30 }, maxLines = 1, pin = "Top",
    at = { 0, -22 } },
  -- The box is see-through, and a widget's alpha carries to everything under it: the text stands beside the box, over
  -- it, so that its letters keep their full colour. Even so their blue is close to the box's at the foot: a white
  -- edge sets them off.
  ui.rounded "DescriptionBackground" { radius = 12, color = palette.fade(palette.white, 0.7), size = { WIDTH - 40, 110 },
    gradient = { palette.sky, palette.scooter }, at = { 0, 10 } },
  ui.label "Description" { text = "", size = { WIDTH - 60, 96 }, at = { 0, 10 }, depth = 2, effect = "Outline",
    effectColor = palette.white, effectDistance = { 1, 1 } },
  ui.button "Ok" { look = "primary", text = "OK", size = { 130, 46 }, pin = "Bottom", at = { 0, 22 },
    on_click = call("ConnectGameCenterPopup", "OkButtonPressed") },
}
