-- The first scene: everything else is started by its components. The keeper starts the game's services; the loading
-- screen waits for them, adds the game scene and then takes itself away.
local BAR_WIDTH, BAR_HEIGHT = 240, 22

return scene {
  -- Clears the screen to the sky's blue under everything, and draws nothing itself.
  object "Sky" { Camera { depth = -100, layerMask = 0, clears = "Color", backgroundColor = { 0.45, 0.76, 0.98, 1 } } },
  -- Starts every service of the game, and looks after pause, resume and quit.
  object "HouseKeeper" { HouseKeeper {} },

  ui.root "LoadingScreen" {
    layer = "LoadScreenLayer", camera = { depth = 20 },
    LoadLevelCtrl {
      _titleTipLabel = ref "TipTitle", _tipLabel = ref "Tip", _userNameLabel = ref "UserName",
      _loadingLabel = ref "Loading", _slider = ref "Bar", _splashObject = ref "Splash", _background = ref "Splash",
      _uiRoot = ref(".", WidgetRoot),
    },

    -- A morning sky over the city's rooftops, which the game's own sky takes over from.
    ui.sprite "Splash" {
      sprite = "solid", gradient = { palette.smurf, palette.cloud }, inset = 0, depth = 0,
      ui.sprite "Sun" { sprite = "disc", color = palette.fade(palette.glow, 0.9), size = { 150, 150 }, pin = "Top",
        at = { 60, -70 }, depth = 1 },
      ui.sprite "Halo" { sprite = "disc", color = palette.fade(palette.glow, 0.35), size = { 230, 230 }, pin = "Top",
        at = { 60, -30 }, depth = 1 },
      ui.rounded "FarRoofs" { radius = 18, color = palette.fade(palette.pigeon, 0.8), size = { 420, 150 },
        pin = "Bottom", at = { -40, -40 }, depth = 2 },
      ui.rounded "NearRoofs" { radius = 24, color = palette.tuna, size = { 460, 110 }, pin = "Bottom",
        at = { 70, -50 }, depth = 3 },
    },

    -- The tip, on a card in the middle of the screen.
    ui.card "TipCard" {
      size = { 280, 150 }, at = { 0, 10 }, depth = 10,
      ui.label "TipTitle" { style = "heading", size = { 240, 26 }, pin = "Top", at = { 0, -14 }, depth = 11 },
      ui.label "Tip" { style = "text", size = { 248, 70 }, at = { 0, -4 }, alignment = "Centre", maxLines = 4,
        depth = 11 },
      ui.label "UserName" { style = "note", size = { 240, 18 }, pin = "Bottom", at = { 0, 14 }, depth = 11 },
    },

    -- The progress bar, and what it is doing, near the bottom.
    ui.label "Loading" { style = "number", pin = "Bottom", at = { 0, 78 }, depth = 10 },
    ui.sprite "Bar" {
      sprite = "well", borderScale = 0.6, size = { BAR_WIDTH, BAR_HEIGHT }, pin = "Bottom", at = { 0, 44 },
      depth = 10,
      Slider { value = 0, foreground = ref "Fill" },
      ui.sprite "Fill" { sprite = "bar", inset = 3, depth = 11 },
      ui.rounded "Rim" { radius = 10, color = palette.midnight, inset = -2, depth = 9 },
    },
  },
}
