-- The week's tournament board, as the tournament screen and the game-over screen's tournament tab both show it: a
-- header that tells where the tournament stands, the ranks, an invitation to log in to the social network, the
-- service's maintenance message and a loading overlay. Each screen gives its own measures and its own title:
--
--     local board = toprun.board { width = 296, header_top = 104, ... }
--     ui.box "Normal" { inset = 0, title, board.normal, board.results, board.offline, board.list, board.promotion }
--
-- Measures: `width` of the headers and the maintenance card; `header_top`, how far down the headers start;
-- `header_height`; `results_height` and `results_gap`, the result card's height and how far under the header it sits;
-- `list_depth` and `list_bottom`; `promotion_place`, the promotion's anchoring fields; `overlay_depth`; and `shade`,
-- whether the overlay dims what it covers.

local toprun = {}

local ScrollView = typed "TScrollView.ScrollView"
local PROMOTION_HEIGHT = 104

local function header_card(m, name, active, touch)
  return ui.card(name) { size = { m.width, m.header_height }, pin = "Top", at = { 0, -m.header_top },
    color = palette.midnight, active = active, touch = touch }
end

-- The week on the left and the time left on the right.
local function normal(m)
  return header_card(m, "NormalState", false) {
    TopRunNormalStateHelper { _background = ref("Background", Sprite), _leftLabel = ref("Left", Label),
      _rightLabel = ref("Right", Label) },
    ui.sprite "Background" { sprite = "solid", color = palette.fade(palette.white, 0), inset = 0 },
    ui.label "Left" { style = "heading", fontSize = 17, effect = "None", color = palette.white, text = "Week 1",
      size = { 120, 24 }, pin = "Left", at = { 14, 0 }, alignment = "Left", maxLines = 1, depth = 2 },
    ui.label "Right" { style = "text", fontSize = 15, color = palette.white, markup = true, text = "",
      size = { 160, 24 }, pin = "Right", at = { -14, 0 }, alignment = "Right", maxLines = 1, depth = 2 },
  }
end

-- Under the normal header once the week has ended: the result to collect.
local function results(m)
  return ui.card "ResultState" { size = { m.width, m.results_height }, pin = "Top",
    at = { 0, -m.header_top - m.results_gap }, color = palette.sun, active = false,
    TopRunResultsButton { _weekLabel = ref("Week", Label), _finishedLabel = ref("Finished", Label),
      _buttonLabel = ref("Collect/Face/Label", Label) },
    ui.label "Week" { style = "heading", fontSize = 15, text = "Week 1", size = { 110, 20 }, pin = "TopLeft",
      at = { 12, -4 }, alignment = "Left", maxLines = 1, depth = 2 },
    ui.label "Finished" { style = "text", fontSize = 13, text = "Finished", size = { 110, 18 }, pin = "BottomLeft",
      at = { 12, 4 }, alignment = "Left", maxLines = 1, depth = 2 },
    ui.button "Collect" { look = "primary", text = "Get Result", size = { 130, 36 }, pin = "Right", at = { -6, 0 },
      depth = 3, on_click = call(ref("ResultState", TopRunResultsButton), "OnClick") },
  }
end

-- While no tournament is known: connecting, or a problem with a button to try again.
local function offline(m)
  return header_card(m, "OfflineState", true, true) {
    Button { onClick = { call(ref("OfflineState", TopRunOfflineStateHelper), "OnClick") } },
    TopRunOfflineStateHelper {
      _tryAgainState = ref "TryAgain", _loadingState = ref "Loading",
      _tryAgainDescriptionLabel = ref("TryAgain/Description", Label),
      _tryAgainButtonLabel = ref("TryAgain/Button", Label), _loadingLabel = ref("Loading/Label", Label),
      _tryAgainLayout = ref("TryAgain", HorizontalLayout), _loadingLayout = ref("Loading", HorizontalLayout),
    },
    ui.box "TryAgain" { size = { 280, 30 }, HorizontalLayout { padding = 10 }, active = false,
      ui.label "Description" { style = "text", fontSize = 14, color = palette.white, text = "Connection problem",
        maxLines = 1, depth = 2 },
      ui.label "Button" { style = "heading", fontSize = 15, effect = "None", color = palette.sun, text = "Try again",
        maxLines = 1, depth = 2 },
    },
    ui.box "Loading" { size = { 280, 30 }, HorizontalLayout { padding = 10 },
      ui.sprite "Spinner" { sprite = "spinner", size = { 20, 20 }, depth = 2 },
      ui.label "Label" { style = "text", fontSize = 15, color = palette.white, text = "Connecting...", maxLines = 1,
        depth = 2 },
    },
  }
end

local function promotion(m)
  local body = { size = { 268, PROMOTION_HEIGHT }, active = false,
    FacebookLoginPromotion {
      _title = ref("Title", Label), _subtitle = ref("Subtitle", Label), _backgroundSprite = ref("Background", Sprite),
      _loginButton = ref "LoginButton",
    },
    ui.rounded "Background" { radius = 14, color = palette.ocean, inset = 0 },
    ui.label "Title" { style = "title", fontSize = 20, text = "Race Your Friends", size = { 240, 24 }, pin = "Top",
      at = { 0, -12 }, maxLines = 1, depth = 2 },
    ui.label "Subtitle" { style = "light", fontSize = 13, text = "See who has the highest score!", size = { 240, 18 },
      pin = "Top", at = { 0, -37 }, maxLines = 1, depth = 2 },
    promotions.online_button "LoginButton" { size = { 200, 40 }, pin = "Bottom", at = { 0, 8 } },
  }
  return ui.box "FacebookPromotion" (tables.merged(body, m.promotion_place))
end

-- The ranks. The screen moves the list's top under whichever header shows, and its bottom over the promotion.
local function list(m)
  return object "List" { layer = "2DGUI",
    Panel { clips = true, depth = m.list_depth, left = { ref "..", 0.5, -142 }, right = { ref "..", 0.5, 142 },
      bottom = { ref "..", 0, m.list_bottom }, top = { ref "NormalState", 0, -5 } },
    TUIScrollView { axes = "Vertical", staysIfContentFits = true },
    ScrollView { _arrangement = "Vertical" },
  }
end

local function maintenance(m)
  return ui.box "Maintenance" { inset = { 0, 0, 0, m.header_top }, active = false,
    ui.card "Message" { size = { m.width, 110 }, pin = "Top", color = palette.cloud,
      ui.box "Lines" { size = { 270, 90 }, VerticalLayout { padding = 4, alignment = "Center" },
        ui.label "Line1" { style = "heading", fontSize = 18, text = "", size = { 260, 24 }, maxLines = 1 },
        ui.label "Line2" { style = "text", fontSize = 14, text = "", size = { 260, 20 }, maxLines = 1 },
        ui.label "Line3" { style = "text", fontSize = 14, text = "", size = { 260, 20 }, maxLines = 1 },
      },
    },
    ui.box "CharacterGuide" { size = { 10, 10 }, pin = "Center", at = { 0, -60 } },
  }
end

local function overlay(m)
  local depth = m.overlay_depth
  local parts = {}
  if m.shade then
    parts[1] = ui.sprite "Shade" { sprite = "solid", color = palette.fade(palette.midnight, 0.25), inset = 0,
      depth = depth }
    depth = depth + 1
  end
  parts[#parts + 1] = ui.sprite "Spinner" { sprite = "spinner", size = { 36, 36 }, depth = depth }
  return ui.box "LoadingOverlay" { inset = 0, touch = true, active = false, table.unpack(parts) }
end

function toprun.board(m)
  return { normal = normal(m), results = results(m), offline = offline(m), promotion = promotion(m), list = list(m),
    maintenance = maintenance(m), overlay = overlay(m) }
end

-- The screen's fields that reach into the board, with the screen's own, such as its title's, added.
function toprun.fields(own)
  local fields = {
    _playerPrefab = "Prefabs/Screens/TopRun/TopRunPlayerCell",
    _rankHeaderPrefab = "Prefabs/Screens/TopRun/TopRunRankHeader",
    _spaceCell = "Prefabs/Screens/TopRun/TopRunSpaceCell", _emptyCell = "Prefabs/Screens/TopRun/TopRunEmptyCell",
    _facebookLoginContent = ref("FacebookPromotion", FacebookLoginPromotion),
    _normalStateContainer = ref "NormalState", _resultStateContainer = ref "ResultState",
    _normalStateHelper = ref("NormalState", TopRunNormalStateHelper), _offlineState = ref "OfflineState",
    loadingOverlay = ref "LoadingOverlay", _topRunListView = ref("List", ScrollView), _scrollPanel = ref("List", Panel),
    _globalStateNormal = ref "Normal", _globalStateMaintenance = ref "Maintenance",
    _maintenanceLabel1 = ref("Maintenance/Message/Lines/Line1", Label),
    _maintenanceLabel2 = ref("Maintenance/Message/Lines/Line2", Label),
    _maintenanceLabel3 = ref("Maintenance/Message/Lines/Line3", Label),
    _maintenanceLabelLayout = ref("Maintenance/Message/Lines", VerticalLayout),
    _maintenanceCharacterGuide = ref("Maintenance/CharacterGuide", Widget),
  }
  return tables.merged(fields, own)
end

return toprun
