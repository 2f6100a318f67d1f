-- The main menu over the runner's street: the tour button under the top bar, the event button on the left, the
-- offers on the right, "tap to play" in the middle and the menu buttons along the bottom. Every side button starts
-- hidden and slides in once the tutorial is done; the play area's collider starts off, and the screen switches it on.
local SIDE, TOP = 8, 8
local BUTTON = 44
local SCREEN = ref("FrontScreen", FrontScreen)

-- A menu button of the bottom row with the information icon that leads a new player to its feature.
local function menu_button(name, look, icon, kind, x, extra)
  return ui.button(name) { look = look, icon = icon, size = { 52, 48 }, at = { x, 0 },
    on_click = call(ref(name, GuidelineButton), "OnClick"),
    GuidelineButton { guidelineButtonType = kind, _infoSprite = ref("Info", Sprite),
      _infoSpriteOverlay = ref("InfoOverlay", Sprite) },
    ui.sprite "Info" { sprite = "sign_info", size = { 20, 20 }, pin = "TopRight", at = { 6, 6 }, depth = 5,
      active = false },
    ui.sprite "InfoOverlay" { sprite = "disc", color = palette.white, size = { 20, 20 }, pin = "TopRight",
      at = { 6, 6 }, depth = 6, active = false },
    extra,
  }
end

local boards = ui.rounded "Count" { radius = 8, color = palette.midnight, size = { 22, 16 }, pin = "BottomRight",
  at = { 5, -5 }, depth = 4,
  ui.label "Amount" { style = "number", fontSize = 11, text = "0", depth = 5, UIHoverboardUpdateLabel {} },
}

local bottom = ui.box "BottomMenu" { size = { 300, 48 }, pin = "Bottom", at = { 0, 10 },
  menu_button("PlayerMenu", "secondary", "icon_runner", "PlayerMenuIntroduction", -120),
  menu_button("ShopMenu", "secondary", "icon_bag", "ShopMenuIntroduction", -60),
  menu_button("HoverboardMenu", "primary", "icon_board", "Hoverboard", 0, boards),
  menu_button("MissionsMenu", "tertiary", "icon_list", "Mission1", 60),
  menu_button("FriendsMenu", "tertiary", "icon_friends", "FacebookOrCollect", 120),
}

-- It slides in with the tour button, so that a new player sees only "tap to play".
local highscore = ui.box "Highscore" { size = { 200, 40 }, at = { 0, -BUTTON / 2 - 26 },
  FrontHighscoreLabel { _titleLabel = ref("Title", Label), _scoreLabel = ref("Score", Label) },
  ui.label "Title" { style = "title", fontSize = 14, text = "HIGH SCORE", at = { 0, 12 } },
  -- Taps on the title open the support page, for support staff to guide a player to.
  ui.box "SupportPage" { size = { 90, 18 }, at = { 0, 12 }, touch = true,
    HiddenSecretButton {},
    Button { onClick = { call("SupportPage", "OnClick") } },
  },
  ui.label "Score" { style = "number", fontSize = 18, text = "0000", at = { 0, -6 } },
}

local tour = ui.box "MyTourContainer" { size = { 120, BUTTON }, pin = "Top", at = { 0, -TOP },
  ui.button "MyTourButton" { look = "tertiary", icon = "icon_cup", size = { 64, BUTTON },
    UIButtonChangeScreen { screenChangeType = "PushScreen", _screenName = "TopRunUI" },
    highscore,
  },
}

local left = ui.box "TopLeft" { size = { BUTTON, 150 }, pin = "TopLeft", at = { SIDE, -TOP - BUTTON - 8 },
  VerticalLayout { alignment = "Up", padding = 6 },
  ui.button "EventButton" { look = "special", icon = "icon_calendar", size = { BUTTON, BUTTON },
    on_click = call(SCREEN, "EventsButtonClicked") },
}

local right = ui.box "TopRight" { size = { BUTTON, 200 }, pin = "TopRight", at = { -SIDE, -TOP - BUTTON - 8 },
  VerticalLayout { alignment = "Up", padding = 6 },
  ui.box "QuickVideo" { size = { BUTTON, BUTTON } },
  ui.button "OfferWall" { look = "secondary", icon = "coin", size = { BUTTON, BUTTON },
    on_click = call(SCREEN, "OfferWallButtonClicked") },
}

-- Most of the screen starts the run; the buttons lie over it.
local play = ui.box "PlayButton" { size = { 320, 250 }, at = { 0, -10 }, touch = true,
  UIStartGameButton {},
  Button { onClick = { call(SCREEN, "StartRun") } },
} { edit(BoxCollider { enabled = false }) }

local frame = ui.box "Frame" { inset = 0,
  play,
  -- Over the track between the high score and the runner's head, which the runner's place leaves free on every screen.
  ui.label "TapToPlay" { style = "banner", fontSize = 34, text = "TAP TO PLAY", size = { 300, 48 }, at = { 0, -30 },
    maxLines = 1 },
  tour, left, right, bottom,
  -- Only in a debug build whose debug save switched the ads off.
  ui.label "AdsOff" { style = "light", fontSize = 12, text = "ADS OFF", pin = "BottomLeft", at = { 8, 64 },
    DebugAdSystemDisabledIndicator { _indicatorObject = ref "AdsOff" } },
}

return object "FrontScreen" { layer = "2DGUI", Panel {},
  FrontScreen {
    _tweenButtons = { ref "MyTourButton", ref "BottomMenu", ref "EventButton", ref "QuickVideo", ref "OfferWall" },
    _widgetFrames = { ref("Frame", Widget) },
    _startButtonCollider = ref("PlayButton", BoxCollider),
    _tapToPlayLabel = ref("TapToPlay", Label),
    _topLeftLayout = ref("TopLeft", VerticalLayout),
    _showEventsPopupButton = ref "EventButton",
    _myTourContainer = ref("MyTourContainer", Widget),
    _myTourButton = ref "MyTourButton",
    _topRightLayout = ref("TopRight", VerticalLayout),
    _quickVideoButton = ref "QuickVideo",
    _quickVideoButtonPrefab = "Prefabs/Buttons/QuickVideoButton",
    _offerWallButton = ref "OfferWall",
    _tokenMysteryBoxButtonPrefab = "Prefabs/Buttons/TokenMysteryBoxButton",
    _bottomParent = ref "BottomMenu",
  },
  frame,
}
