-- A limited board on offer: its name (or the previewed theme's power) and tag over a stage where the player's
-- character rides it, the time left of the offer, the board's power, its looks and the button that buys or selects
-- what is shown. A board with neither a power nor looks of its own leaves those rows out, and the popup is as much
-- shorter (the popup knows their height).
local WIDTH = popups.WIDTH_MEDIUM

return popups.popup "LimitedBoardPopup" { height = 430,
  LimitedBoardPopup {
    _modelAnchor = ref "Stage/Rider/ModelAnchor", _modelStage = ref("Stage", Widget),
    _nameLabel = ref("Name", Label), _themeLimitedLabel = ref("Limited", Label),
    _themePower = ref "ThemePower", _themePowerLabel = ref("ThemePower/Title", Label),
    _staticPowerupLabel = ref("Power/Heading/Caption", Label), _descriptionLabel = ref("Power/Description", Label),
    _powerIcon = ref("Power/Heading/Icon", Sprite),
    _hoverboardThemeShifter = ref("Themes", UIHoverboardThemeShifter),
    _boardSelectButtonPrefab = "Prefabs/Menu/Boards/BoardSelectButton",
    _boardSelectButtonParent = ref("ButtonSlot", Widget),
    _timerPrefab = "Prefabs/Challenges/DailyTimer", _timerParent = ref("Stage/TimerSlot", Widget),
  },
  ui.label "Name" { style = "heading", fontSize = 24, text = "", size = { WIDTH - 70, 28 }, pin = "Top",
    at = { 0, -18 }, maxLines = 1, depth = 3 },
  ui.box "ThemePower" { size = { WIDTH - 70, 28 }, pin = "Top", at = { 0, -18 }, active = false,
    ui.label "Title" { style = "heading", fontSize = 20, text = "", size = { WIDTH - 70, 24 }, maxLines = 1,
      depth = 3 },
  },
  ui.label "Limited" { style = "note", fontSize = 14, text = "", size = { WIDTH - 60, 18 }, pin = "Top",
    at = { 0, -46 }, maxLines = 1, depth = 3 },
  ui.rounded "Stage" { radius = 14, size = { WIDTH - 30, 180 }, pin = "Top", at = { 0, -68 }, depth = 2,
    gradient = { palette.hex "7FD6F2", palette.hex "D2F1FA" },
    -- The countdown grows leftwards from its slot.
    ui.box "TimerSlot" { size = { 1, 1 }, pin = "TopRight", at = { -12, -18 } },
    -- The menus stand the rider in the stage's middle and size it, through its hop and its board's moves, by
    -- moving and scaling this holder; the anchor's own place and scale only set where it starts from.
    ui.box "Rider" { size = { 1, 1 },
      ui.box "ModelAnchor" { size = { 1, 1 }, at = { 14, -18 }, scale = 0.52 },
    },
  },
  ui.box "Power" { size = { WIDTH - 40, 40 }, pin = "Top", at = { 0, -256 },
    -- The star stands just before the caption, however long the caption's text.
    ui.box "Heading" { size = { 10, 16 }, at = { 0, 8 }, HorizontalLayout { padding = 3, mode = "OnUpdate" },
      ui.sprite "Icon" { sprite = "sign_star", color = palette.yolk, size = { 14, 14 }, depth = 3 },
      ui.label "Caption" { style = "note", fontSize = 12, text = "", maxLines = 1, depth = 3 },
    },
    ui.label "Description" { style = "light", fontSize = 12, text = "", size = { WIDTH - 40, 28 }, at = { 0, -10 },
      maxLines = 2, depth = 3 },
  },
  selectbuttons.looks("Themes", UIHoverboardThemeShifter {
    _defaultHoverboardThemeButton = ref "Themes/Default", _customHoverboardThemeButton = ref "Themes/Custom",
    _selectedMarker = ref("Themes/Marker", Transform),
  }, "Prefabs/Menu/Boards/ThemeButton", { pin = "Top", at = { 0, -318 } }),
  ui.box "ButtonSlot" { size = { 170, 50 }, pin = "Bottom", at = { 0, 18 } },
}
