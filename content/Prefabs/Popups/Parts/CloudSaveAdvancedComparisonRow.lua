-- A line of the table of every figure: the figure's name on the left and the device's and the cloud's values in the
-- two columns under their headlines.
local ROW = { 264, 26 }

return ui.box "CloudSaveAdvancedComparisonRow" { size = ROW, layer = "2DGUI",
  CloudSaveAdvancedComparisonRow { _name = ref("Name", Label), _localValue = ref("Local", Label),
    _onlineValue = ref("Online", Label), _background = ref("Background", Sprite) },
  ui.rounded "Background" { radius = 6, color = palette.smurf, inset = 0 },
  ui.label "Name" { style = "text", fontSize = 13, text = "Multiplier", size = { 104, 20 }, maxLines = 1,
    alignment = "Left", pin = "Left", at = { 8, 0 } },
  ui.label "Local" { style = "number", fontSize = 13, text = "x1", size = { 72, 20 }, maxLines = 1, at = { 28, 0 } },
  ui.label "Online" { style = "number", fontSize = 13, text = "x1", size = { 72, 20 }, maxLines = 1, at = { 96, 0 } },
}
