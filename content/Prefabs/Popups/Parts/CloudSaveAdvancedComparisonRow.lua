-- A line of the table of every figure: the figure's name on the left and the device's and the cloud's values in the
-- two columns under their headlines.
local ROW = { 276, 26 }
-- The value columns, which the popup's headlines stand over: their middles and widths.
local LOCAL_X, LOCAL_W, ONLINE_X, ONLINE_W = 16, 98, 102, 68

return ui.box "CloudSaveAdvancedComparisonRow" { size = ROW, layer = "2DGUI",
  CloudSaveAdvancedComparisonRow { _name = ref("Name", Label), _localValue = ref("Local", Label),
    _onlineValue = ref("Online", Label), _background = ref("Background", Sprite) },
  ui.rounded "Background" { radius = 6, color = palette.smurf, inset = 0 },
  ui.label "Name" { style = "text", fontSize = 13, text = "Multiplier", size = { 96, 20 }, maxLines = 1,
    alignment = "Left", pin = "Left", at = { 8, 0 } },
  ui.label "Local" { style = "number", fontSize = 13, text = "x1", size = { LOCAL_W, 20 }, maxLines = 1,
    at = { LOCAL_X, 0 } },
  ui.label "Online" { style = "number", fontSize = 13, text = "x1", size = { ONLINE_W, 20 }, maxLines = 1,
    at = { ONLINE_X, 0 } },
}
