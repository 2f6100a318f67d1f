-- The characters: the centred one stands large in the middle with its name over it and its outfits and action button
-- under it; the row of small models along the bottom scrolls and snaps to one. The footer leads to the other screens
-- of the player's own.
local SCREEN = ref("CharacterScreen", CharacterScreen)
local CELL = 72
local ROW_BOTTOM, ROW_HEIGHT = 60, 130
local NAME_TOP, NAME_HEIGHT = 112, 30
local NAME_BOTTOM = NAME_TOP + NAME_HEIGHT
local STAGE_MARGIN = 4
-- Units right of the middle. The model's hands pass over the outfits and the button only where it is too big to.
local STAGE_RIGHT = 0
-- Units right of the middle, where the countdown ends: far enough right that the longest limited-time line, over it,
-- ends left of it.
local TIMER_RIGHT = 140
local TIMER_TOP = 160
-- How far under the screen's top the countdown's pill, 22 high on its slot's middle, ends.
local TIMER_FOOT = TIMER_TOP + 12
-- The row's well stands this far inside it at the top and the bottom; the button's foot stands clear of its rim.
local WELL_INSET, BUTTON_CLEARANCE = 5, 6
local BUTTON_HEIGHT = 50
local BUTTON_MIDDLE = ROW_BOTTOM + ROW_HEIGHT - WELL_INSET + BUTTON_CLEARANCE + BUTTON_HEIGHT // 2
-- The event ribbons hang under the top bar, their band tall enough for their three lines.
local RIBBON_TOP, RIBBON_HEIGHT = 50, 60
-- On a tall phone the outfits stand beside the button, left of it, their last button this far left of the middle.
local TALL_OUTFITS_RIGHT = -20

-- An anchor for a bottom edge that many units over the row's top: what stands on the row rises with it where the
-- phone's cut-outs raise it.
local function over_row(units)
  return { ref "Frame/ScrollList", 1, units - ROW_BOTTOM - ROW_HEIGHT }
end

local function ribbon(name, color)
  return ui.box(name) { size = { 220, RIBBON_HEIGHT }, active = false,
    RibbonHelper { _line1 = ref(name .. "/Line1", Label), _line2 = ref(name .. "/Line2", Label),
      _line3 = ref(name .. "/Line3", Label) },
    ui.sprite "Cloth" { sprite = "ribbon", color = color, size = { 220, RIBBON_HEIGHT }, depth = 3 },
    ui.label "Line1" { style = "title", fontSize = 13, text = "", size = { 180, 14 }, at = { 0, 17 }, depth = 4 },
    ui.label "Line2" { style = "title", fontSize = 15, text = "", size = { 180, 16 }, at = { 0, 3 }, depth = 4 },
    ui.label "Line3" { style = "light", fontSize = 11, text = "", size = { 180, 12 }, at = { 0, -10 }, depth = 4 },
  }
end

-- The outfits over the button keep their height over the screen's foot and do not rise with the row: on a squat
-- tablet the countdown over them leaves no room, and the gap under them takes the button's rise.
local outfits = selectbuttons.looks("Outfits", UICharacterThemeShifter {
    _defaultCharacterThemeButton = ref "Outfits/Default", _customCharacterThemeButton = ref "Outfits/Custom",
    _selectedMarker = ref("Outfits/Marker", Transform),
  }, "Prefabs/Menu/Characters/OutfitButton", { pin = "Bottom", at = { 62, ROW_BOTTOM + ROW_HEIGHT + 75 } })

-- The row, its well and its view reach the screen's sides on every screen, the squat ones too: the models are drawn
-- by a camera of their own that the view does not clip, so a narrower well would leave the outer ones over its rims.
local row = ui.box "ScrollList" { height = ROW_HEIGHT, pin = "Bottom", at = { 0, ROW_BOTTOM },
  left = { ref "..", 0, 0 }, right = { ref "..", 1, 0 },
  ui.well "Track" { inset = { 0, WELL_INSET, 0, WELL_INSET }, depth = 1 },
  object "View" { layer = "2DGUI",
    Panel { clips = true, depth = 2, left = { ref "..", 0, 0 }, right = { ref "..", 1, 0 },
      bottom = { ref "..", 0, 0 }, top = { ref "..", 1, 0 } },
    ScrollPane { axes = "Horizontal", staysInBounds = false },
    object "Grid" { WidgetGrid { cellSize = { CELL, 0 } }, CenterOnChild {} },
  },
  ui.box "Touch" { inset = 0, touch = true, depth = 3,
    ScrollGrip { pane = ref("ScrollList/View", ScrollPane) },
    UIScrollClick { target = ref "CharacterScreen" },
    Button { onClick = { call(ref("ScrollList/Touch", UIScrollClick), "OnClick") } },
  },
}

return object "CharacterScreen" { layer = "2DGUI", Panel {},
  CharacterScreen {
    _footerPrefab = "Prefabs/Menu/Footers/MeFooter", _selectedFooterButton = 1,
    _characterGrid = ref "ScrollList/View/Grid", _scrollPanel = ref("ScrollList/View", Panel),
    _scrollPlaceholderPrefab = "Prefabs/Menu/Characters/CharacterSlot",
    _nameTitle = ref("Frame/Name", Label), _nameSubtitle = ref("Frame/Subtitle", Label),
    _ribbonsContainer = ref("Frame/Ribbons", Widget),
    _comebackRibbon = ref("Frame/Ribbons/Comeback", RibbonHelper),
    _multiplierRibbon = ref("Frame/Ribbons/Multiplier", RibbonHelper),
    _selectSound = "Sounds/Menu/ButtonTap",
    _characterThemeShifter = ref("Frame/Outfits", UICharacterThemeShifter),
    _characterDayParticleSystem = ref "Frame/CharacterDay",
    _characterDayMultiplierSprite = ref("Frame/CharacterDay/Multiplier", Sprite),
    _characterSelectButtonPrefab = "Prefabs/Menu/Characters/CharacterSelectButton",
    _centerAnchor = ref "Frame/ButtonAnchor",
    _timerPrefab = "Prefabs/Challenges/DailyTimer", _timerContainer = ref("Frame/TimerSlot", Widget),
    _scrollListParent = ref "Frame/ScrollList", _modelStage = ref("Frame/ModelStage", Widget),
    _tallModelStage = ref("Frame/TallModelStage", Widget), _tallOutfitsPlace = ref("Frame/TallOutfits", Widget),
    -- As low in their places as leaves the well as deep over their caps as under their feet; the centred one, the
    -- largest, keeps its cap inside the well.
    scrollCharacterPosition = { 0, -26, 0 },
  },
  -- The name hangs as far under the top bar on every screen. On a screen taller than the menus are drawn for, the
  -- model's stage takes the extra height: the model grows into it and stands nearer the name than the row.
  ui.box "Frame" { left = { ref "..", 0, 0 }, right = { ref "..", 1, 0 }, bottom = { ref "..", 0, 0 },
    top = { ref "..", 1, 0 },
    -- The cloth's band takes the upper four fifths of its height, its tails the rest: the lines stand on the band,
    -- the last one over its darker lip.
    ui.box "Ribbons" { size = { 220, RIBBON_HEIGHT }, pin = "Top", at = { 0, -RIBBON_TOP },
      ribbon("Comeback", palette.coral),
      ribbon("Multiplier", palette.orange),
    },
    ui.label "Name" { style = "heading", fontSize = 26, text = "", size = { 260, NAME_HEIGHT }, pin = "Top",
      at = { 0, -NAME_TOP }, maxLines = 1, depth = 3 },
    ui.label "Subtitle" { style = "note", fontSize = 14, text = "", size = { 260, 18 }, pin = "Top", at = { 0, -138 },
      maxLines = 1, depth = 3 },
    -- The countdown stands over the outfits, beside the model rather than over it, so that the model's cap keeps
    -- clear of it on a squat screen too: its pill grows leftwards from the slot.
    ui.box "TimerSlot" { size = { 1, 1 }, pin = "Top", at = { TIMER_RIGHT, -TIMER_TOP } },
    ui.box "CharacterDay" { size = { 60, 30 }, pin = "Top", at = { 110, -112 }, active = false,
      ui.sprite "Multiplier" { sprite = "sign_star", size = { 30, 30 }, depth = 4 },
    },
    outfits,
    ui.box "ButtonAnchor" { size = { 1, 1 }, bottom = over_row(BUTTON_MIDDLE) },
    row,
    -- The large model stands on the row, under the name and left of the outfits and the button, and shrinks where its
    -- arms and cap would leave this.
    ui.box "ModelStage" { left = { ref "..", 0, STAGE_MARGIN }, right = { ref "..", 0.5, STAGE_RIGHT },
      bottom = { ref "Frame/ScrollList", 1, STAGE_MARGIN }, top = { ref "..", 1, -NAME_BOTTOM } },
    -- On a tall phone the stage beside the outfits and the button would leave the height under the model empty: there
    -- the outfits stand beside the button, and the model on both, across the screen and under the countdown, and so
    -- larger. It stands here wherever that makes it larger than the stage above does.
    ui.box "TallModelStage" { left = { ref "..", 0, STAGE_MARGIN }, right = { ref "..", 1, -STAGE_MARGIN },
      bottom = over_row(BUTTON_MIDDLE + BUTTON_HEIGHT // 2 + STAGE_MARGIN), top = { ref "..", 1, -TIMER_FOOT } },
    -- The outfits' row (140 wide) with its first three buttons, 44 apart, left of the button, on its middle.
    ui.box "TallOutfits" { size = { 140, 40 }, at = { TALL_OUTFITS_RIGHT - 62, 0 },
      bottom = over_row(BUTTON_MIDDLE - 20) },
  },
}
