-- The table of every figure of both saves in a conflict: a header with the two columns' headlines, a green banner
-- behind the recommended one, and the rows that the popup makes from the row template.
-- As tall as the choice between the saves, which it opens over and which stays in view behind it.
local WIDTH, HEIGHT = 300, 432
local TABLE_W = WIDTH - 24
-- The value columns of the row template, their middles and widths: the device's headline is the longer.
local LOCAL_X, LOCAL_W, ONLINE_X, ONLINE_W = 16, 100, 102, 70

return popups.popup "CloudSaveAdvancedComparisonPopup" { size = "Large", height = HEIGHT,
  CloudSaveAdvancedComparisonPopup { _localHeadline = ref("Header/Local", Label),
    _onlineHeadline = ref("Header/Online", Label), _headerBackground = ref("Header", Sprite),
    _contentBackground = ref("Content", Sprite), _localBannerBackground = ref("Header/LocalBanner", Sprite),
    _onlineBannerBackground = ref("Header/OnlineBanner", Sprite),
    _comparisonRowPrefab = "Prefabs/Popups/Parts/CloudSaveAdvancedComparisonRow",
    _rowLayout = ref("Content/Rows", VerticalLayout) },
  -- Each headline stands over its column of values (as the row template sets them) and keeps to one line.
  ui.rounded "Header" { radius = 12, color = palette.smurf, size = { TABLE_W, 40 }, pin = "Top", at = { 0, -32 },
    ui.rounded "LocalBanner" { radius = 10, color = palette.grass, size = { LOCAL_W - 2, 32 }, at = { LOCAL_X, 0 } },
    ui.rounded "OnlineBanner" { radius = 10, color = palette.grass, size = { ONLINE_W - 2, 32 }, at = { ONLINE_X, 0 } },
    ui.label "Local" { style = "number", fontSize = 14, text = "This device", size = { LOCAL_W, 30 },
      maxLines = 1, at = { LOCAL_X, 0 }, depth = 3 },
    ui.label "Online" { style = "number", fontSize = 14, text = "Cloud", size = { ONLINE_W, 30 }, maxLines = 1,
      at = { ONLINE_X, 0 }, depth = 3 },
  },
  ui.rounded "Content" { radius = 12, color = palette.sky, size = { TABLE_W, 318 }, pin = "Top", at = { 0, -78 },
    ui.box "Rows" { size = { TABLE_W, 1 }, pin = "Top", at = { 0, -6 }, VerticalLayout { alignment = "Down", padding = 2 } },
  },
}
