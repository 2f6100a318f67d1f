-- The table of every figure of both saves in a conflict: a header with the two columns' headlines, a green banner
-- behind the recommended one, and the rows that the popup makes from the row template.
local WIDTH, HEIGHT = 300, 420
local TABLE_W = WIDTH - 36

return popups.popup "CloudSaveAdvancedComparisonPopup" { size = "Large", height = HEIGHT,
  CloudSaveAdvancedComparisonPopup { _localHeadline = ref("Header/Local", Label),
    _onlineHeadline = ref("Header/Online", Label), _headerBackground = ref("Header", Sprite),
    _contentBackground = ref("Content", Sprite), _localBannerBackground = ref("Header/LocalBanner", Sprite),
    _onlineBannerBackground = ref("Header/OnlineBanner", Sprite),
    _comparisonRowPrefab = "Prefabs/Popups/Parts/CloudSaveAdvancedComparisonRow",
    _rowLayout = ref("Content/Rows", VerticalLayout) },
  ui.rounded "Header" { radius = 12, color = palette.smurf, size = { TABLE_W, 40 }, pin = "Top", at = { 0, -26 },
    ui.rounded "LocalBanner" { radius = 10, color = palette.grass, size = { 68, 32 }, at = { 28, 0 } },
    ui.rounded "OnlineBanner" { radius = 10, color = palette.grass, size = { 68, 32 }, at = { 96, 0 } },
    ui.label "Local" { style = "number", fontSize = 14, text = "This device", size = { 66, 30 }, maxLines = 2,
      at = { 28, 0 }, depth = 3 },
    ui.label "Online" { style = "number", fontSize = 14, text = "Cloud", size = { 66, 30 }, maxLines = 2,
      at = { 96, 0 }, depth = 3 },
  },
  ui.rounded "Content" { radius = 12, color = palette.sky, size = { TABLE_W, 318 }, pin = "Top", at = { 0, -72 },
    ui.box "Rows" { size = { TABLE_W, 1 }, pin = "Top", at = { 0, -6 }, VerticalLayout { alignment = "Down", padding = 2 } },
  },
}
