-- The boards: the player's character rides the centred board in the middle, with the board's name over it and its
-- power, looks and action button beside it; the strip of boards along the bottom scrolls and snaps to one.
local CELL = 72
local STRIP_BOTTOM, STRIP_HEIGHT = 60, 120
local NAME_TOP, NAME_HEIGHT = 112, 30
local NAME_BOTTOM = NAME_TOP + NAME_HEIGHT
local STAGE_MARGIN = 4
-- Units right of the middle: a board's nose passes under the button, whose left edge is 13 units left of it.
local STAGE_RIGHT = 24
local POWER_WIDTH = 140  -- Units: the column right of the rider, over the looks.
-- Units right of the middle: the column's middle, a little right of the button's (62), so that the power, under the
-- countdown's row, keeps clear of a crouching rider's cap.
local POWER_X = 66
local LIMITED_TOP, LIMITED_HEIGHT = 140, 16
-- Units under the top: the countdown's middle, in the column just under the time-limit line, and the power's top
-- under it. The line is centred and may run the column's width in a long language, and a long event's countdown is
-- wide too, so the two never share a row.
local TIMER_HEIGHT = 22
local TIMER_MIDDLE = LIMITED_TOP + LIMITED_HEIGHT + 1 + TIMER_HEIGHT / 2
local POWER_TOP = TIMER_MIDDLE + TIMER_HEIGHT / 2 + 3
local POWER_HEIGHT = 40
-- The strip's well stands this far inside it at the top and the bottom; the button's foot stands clear of its rim.
local WELL_INSET, BUTTON_CLEARANCE = 5, 6
local BUTTON_HEIGHT = 50
local BUTTON_MIDDLE = STRIP_BOTTOM + STRIP_HEIGHT - WELL_INSET + BUTTON_CLEARANCE + BUTTON_HEIGHT // 2
-- On a tall phone the looks stand beside the button, left of it, their last button this far left of the middle and
-- their first clear of the screen's edge, and the power in the column left of the countdown, under the time-limit
-- line, right of the paper's red margin line, whose right edge stands 36 units in from the left of the menus' 320.
local HALF_WIDTH, MARGIN_LINE = 160, 36
local TALL_THEMES_X = -14 - POWER_WIDTH / 2
local TALL_POWER_X = MARGIN_LINE + 4 + POWER_WIDTH / 2 - HALF_WIDTH
local TALL_POWER_TOP = LIMITED_TOP + LIMITED_HEIGHT + 1
-- The event ribbon hangs under the top bar, its band tall enough for its three lines and its tails clear of the name.
local RIBBON_TOP, RIBBON_HEIGHT = 50, 60
local BUBBLE_DROP = 10  -- Units by which the bubbles stand lower than the strip's height, clear of the button.

-- An anchor for a bottom edge that many units over the screen's foot, hung from the strip's top: what stands on the
-- strip rises with it where the phone's cut-outs raise it.
local function over_strip(units)
  return { ref "Frame/Strip", 1, units - STRIP_BOTTOM - STRIP_HEIGHT }
end

-- The strip, its well and its view reach the screen's sides on every screen, the squat ones too: the boards are
-- drawn by a camera of their own that the view does not clip, so a narrower well would leave the outer ones over its
-- rims.
local strip = ui.box "Strip" { height = STRIP_HEIGHT, pin = "Bottom", at = { 0, STRIP_BOTTOM },
  left = { ref "..", 0, 0 }, right = { ref "..", 1, 0 },
  ui.well "Track" { inset = { 0, WELL_INSET, 0, WELL_INSET }, depth = 1 },
  object "View" { layer = "2DGUI",
    Panel { clips = true, depth = 2, left = { ref "..", 0, 0 }, right = { ref "..", 1, 0 },
      bottom = { ref "..", 0, 0 }, top = { ref "..", 1, 0 } },
    ScrollPane { axes = "Horizontal", staysInBounds = false },
    object "Grid" { WidgetGrid { cellSize = { CELL, 0 } }, CenterOnChild {} },
    -- The models move with the panel, a cell apart, level with the grid's cells and with the well's middle, where the
    -- longest boards, centred and spinning, keep inside the well.
    object "Models" { at = { 0, 1, 0 } },
  },
  ui.box "Touch" { inset = 0, touch = true, depth = 3,
    ScrollGrip { pane = ref("Strip/View", ScrollPane) },
    UIScrollClick { target = ref "BoardScreen" },
    Button { onClick = { call(ref("Strip/Touch", UIScrollClick), "OnClick") } },
  },
}

-- The looks over the button keep their height over the screen's foot and do not rise with the strip: on a squat
-- tablet the power over them leaves no room, and the gap under them takes the button's rise.
local themes = selectbuttons.looks("Themes", UIHoverboardThemeShifter {
    _defaultHoverboardThemeButton = ref "Themes/Default", _customHoverboardThemeButton = ref "Themes/Custom",
    _selectedMarker = ref("Themes/Marker", Transform),
  }, "Prefabs/Menu/Boards/ThemeButton", { pin = "Bottom", at = { 62, STRIP_BOTTOM + STRIP_HEIGHT + 75 } })

return object "BoardScreen" { layer = "2DGUI", Panel {},
  BoardScreen {
    _footerPrefab = "Prefabs/Menu/Footers/MeFooter", _selectedFooterButton = 2,
    _scrollAnchor = ref "Frame/Strip/View/Models", _scrollGrid = ref "Frame/Strip/View/Grid",
    _overlayParent = ref "Frame/Overlays", _scrollPanel = ref("Frame/Strip/View", Panel),
    _scroll2DElements = "Prefabs/Menu/Boards/BoardOverlay", _centerAnchor = ref "Frame/ButtonAnchor",
    _dummyObject = "Prefabs/Menu/Boards/BoardCell",
    _nameLabel = ref("Frame/Name", Label), _descriptionLabel = ref("Frame/Power/Description", Label),
    _themeLimitedLabel = ref("Frame/Limited", Label), _staticPowerupLabel = ref("Frame/Power/Heading/Caption", Label),
    _powerIcon = ref("Frame/Power/Heading/Icon", Sprite),
    _themePower = ref "Frame/ThemePower", _themePowerStaticLabel = ref("Frame/ThemePower/Caption", Label),
    _themePowerLabel = ref("Frame/ThemePower/Title", Label),
    _ribbonsContainer = ref("Frame/Ribbons", Widget), _eventRibbon = ref("Frame/Ribbons/Event", RibbonHelper),
    _scrollHorizontalParent = ref "Frame/Strip",
    _hoverboardThemeShifter = ref("Frame/Themes", UIHoverboardThemeShifter),
    _selectSound = "Sounds/Menu/ButtonTap",
    _timerContainer = ref("Frame/TimerSlot", Widget), _timerPrefab = "Prefabs/Challenges/DailyTimer",
    _boardSelectButtonPrefab = "Prefabs/Menu/Boards/BoardSelectButton",
    _modelStage = ref("Frame/ModelStage", Widget), _tallModelStage = ref("Frame/TallModelStage", Widget),
    _tallBareModelStage = ref("Frame/TallBareModelStage", Widget),
    _tallThemesPlace = ref("Frame/TallThemes", Widget), _tallPowerPlace = ref("Frame/TallPower", Widget),
  },
  -- The name hangs as far under the top bar on every screen. On a screen taller than the menus are drawn for, the
  -- model's stage takes the extra height: the model grows into it and stands nearer the name than the row.
  ui.box "Frame" { left = { ref "..", 0, 0 }, right = { ref "..", 1, 0 }, bottom = { ref "..", 0, 0 },
    top = { ref "..", 1, 0 },
    -- The cloth's band takes the upper four fifths of its height, its tails the rest: the lines stand on the band,
    -- the last one over its darker lip.
    ui.box "Ribbons" { size = { 220, RIBBON_HEIGHT }, pin = "Top", at = { 0, -RIBBON_TOP },
      ui.box "Event" { size = { 220, RIBBON_HEIGHT }, active = false,
        RibbonHelper { _line1 = ref("Event/Line1", Label), _line2 = ref("Event/Line2", Label),
          _line3 = ref("Event/Line3", Label) },
        ui.sprite "Cloth" { sprite = "ribbon", color = palette.orange, size = { 220, RIBBON_HEIGHT }, depth = 3 },
        ui.label "Line1" { style = "title", fontSize = 13, text = "", size = { 180, 14 }, at = { 0, 17 }, depth = 4 },
        ui.label "Line2" { style = "title", fontSize = 15, text = "", size = { 180, 16 }, at = { 0, 3 }, depth = 4 },
        ui.label "Line3" { style = "light", fontSize = 11, text = "", size = { 180, 12 }, at = { 0, -10 }, depth = 4 },
      },
    },
    ui.label "Name" { style = "heading", fontSize = 26, text = "", size = { 260, NAME_HEIGHT }, pin = "Top",
      at = { 0, -NAME_TOP }, maxLines = 1, depth = 3 },
    ui.box "ThemePower" { size = { 260, 40 }, pin = "Top", at = { 0, -118 }, active = false,
      ui.label "Caption" { style = "note", fontSize = 12, text = "", size = { 260, 14 }, at = { 0, 10 }, depth = 3 },
      ui.label "Title" { style = "heading", fontSize = 20, text = "", size = { 260, 24 }, at = { 0, -8 }, maxLines = 1,
        depth = 3 },
    },
    ui.label "Limited" { style = "note", fontSize = 13, text = "", size = { 260, LIMITED_HEIGHT }, pin = "Top",
      at = { 0, -LIMITED_TOP }, maxLines = 1, depth = 3 },
    -- The countdown and the power stand over the looks and the button, beside the rider rather than over it, so that
    -- the rider's cap keeps clear of them on a squat screen too. The countdown's pill grows leftwards from the
    -- column's right edge and keeps right of the model's stage however long its text; a board lent for a while
    -- shows both, one under the other.
    ui.box "TimerSlot" { size = { 1, 1 }, pin = "Top", at = { POWER_X + POWER_WIDTH / 2, -TIMER_MIDDLE } },
    ui.box "Power" { size = { POWER_WIDTH, POWER_HEIGHT }, pin = "Top", at = { POWER_X, -POWER_TOP },
      -- The star stands just before the caption, however long the caption's text.
      ui.box "Heading" { size = { 10, 16 }, at = { 0, 8 }, HorizontalLayout { padding = 3, mode = "OnUpdate" },
        ui.sprite "Icon" { sprite = "sign_star", color = palette.yolk, size = { 14, 14 }, depth = 3 },
        ui.label "Caption" { style = "note", fontSize = 12, text = "", maxLines = 1, depth = 3 },
      },
      ui.label "Description" { style = "text", fontSize = 14, text = "", size = { POWER_WIDTH, 28 }, at = { 0, -10 },
        maxLines = 2, depth = 3 },
    },
    themes,
    ui.box "ButtonAnchor" { size = { 1, 1 }, bottom = over_strip(BUTTON_MIDDLE) },
    strip,
    -- The rider and the board stand on the strip, under the name and left of the looks and the button, and shrink
    -- where the board's length and its tricks' jumps would leave this.
    ui.box "ModelStage" { left = { ref "..", 0, STAGE_MARGIN }, right = { ref "..", 0.5, STAGE_RIGHT },
      bottom = { ref "Frame/Strip", 1, STAGE_MARGIN }, top = { ref "..", 1, -NAME_BOTTOM } },
    -- On a tall phone the stage beside the looks and the button would leave the height over the button empty: there
    -- the looks stand beside the button and the power beside the countdown, and the rider on the button, across the
    -- screen and under the power, and so larger. It stands here wherever that makes it larger than the stage above
    -- does.
    ui.box "TallModelStage" { left = { ref "..", 0, STAGE_MARGIN }, right = { ref "..", 1, -STAGE_MARGIN },
      bottom = over_strip(BUTTON_MIDDLE + BUTTON_HEIGHT // 2 + STAGE_MARGIN),
      top = { ref "..", 1, -(TALL_POWER_TOP + POWER_HEIGHT + STAGE_MARGIN) } },
    -- A board with neither a power nor a countdown leaves the row under the name empty: its rider stands up to the
    -- name, or to the subtitle under it.
    ui.box "TallBareModelStage" { left = { ref "..", 0, STAGE_MARGIN }, right = { ref "..", 1, -STAGE_MARGIN },
      bottom = over_strip(BUTTON_MIDDLE + BUTTON_HEIGHT // 2 + STAGE_MARGIN),
      top = { ref "..", 1, -(NAME_BOTTOM + STAGE_MARGIN) } },
    -- The looks' row with its three buttons, 44 apart, left of the button, on its middle.
    ui.box "TallThemes" { size = { POWER_WIDTH, 40 }, at = { TALL_THEMES_X, 0 },
      bottom = over_strip(BUTTON_MIDDLE - 20) },
    ui.box "TallPower" { size = { POWER_WIDTH, POWER_HEIGHT }, pin = "Top",
      at = { TALL_POWER_X, -TALL_POWER_TOP } },
    -- The bubbles stand a set height, 100 to 110 units, above the overlays' origin, which keeps to the strip's bottom
    -- edge, so that they sit on the tops of the boards, under the button.
    object "Overlays" { Panel { depth = 4 },
      SideAnchor { side = "Bottom", container = ref "Frame/Strip", offset = { 0, -BUBBLE_DROP } } },
  },
}
