-- The end of a run, over the notebook: three tabs under the top bar, the run's score and coins on a card, the
-- character between them and the bottom, the coin-bonus offer or the friends list under it, and home, boosts and
-- play along the bottom. A tap anywhere on the result skips the count-up.
local SCREEN = ref("GameOverScreen", GameOverScreen)
local TAB_WIDTH, TAB_HEIGHT = 96, 34
local TABS_TOP = 36  -- Under the top bar.
local BOTTOM_ROW = 56

-- A tab: while it is open, a card of the same face and rim as the card that it opens; a paler one while it is not;
-- and a badge for news.
local function tab(name, x, icon, handler, badge)
  return ui.box(name) { size = { TAB_WIDTH, TAB_HEIGHT }, at = { x, 0 }, touch = true,
    Button { onClick = { call(SCREEN, handler) } },
    ui.card "Active" { color = palette.cloud, inset = 0,
      ui.sprite "Icon" { sprite = icon, size = { 22, 22 }, color = palette.midnight },
    },
    ui.rounded "Inactive" { radius = 10, color = palette.fade(palette.ocean, 0.8), inset = { 0, 3, 0, 0 },
      active = false,
      ui.sprite "Icon" { sprite = icon, size = { 20, 20 } },
    },
    badge and ui.sprite(badge) { sprite = "notification_counter_sticker", size = { 16, 16 }, pin = "TopRight",
      at = { 4, 4 }, depth = 4, active = false,
      ui.sprite "Mark" { sprite = "exclamation", size = { 4, 8 }, depth = 5 },
    },
  }
end

local tabs = ui.box "TopContainer" { size = { 3 * TAB_WIDTH + 8, TAB_HEIGHT }, pin = "Top", at = { 0, -TABS_TOP },
  tab("ResultTab", -TAB_WIDTH - 4, "sign_star", "GameOverTabTapped"),
  tab("LeaderboardTab", 0, "icon_runner", "LeaderboardTabTapped", "LeaderboardNotification"),
  tab("TopRunTab", TAB_WIDTH + 4, "icon_cup", "TopRunTabTapped", "TopRunNotification") {
    -- Tells of a tournament's result while the leaderboard tab is open.
    footers.sticker "TopRunBreadcrumb" { location = "topRunTab" },
  },
}

-- The run's result: score, then the coins that it collected, which count up into the top bar.
local result = ui.card "ScoreCard" { size = { 260, 112 }, pin = "Top", at = { 0, -8 }, color = palette.cloud,
  ui.label "ScoreTitle" { style = "heading", text = "Score", size = { 200, 22 }, at = { 0, 36 }, maxLines = 1 },
  ui.label "Score" { style = "title", fontSize = 34, text = "0", size = { 230, 40 }, at = { 0, 8 }, maxLines = 1 },
  ui.label "CoinsTitle" { style = "heading", fontSize = 15, text = "Coins", size = { 100, 18 }, at = { -60, -34 },
    maxLines = 1 },
  -- The count is white on a dark bed, with the palette's shadow as its outline.
  ui.rounded "CoinBed" { radius = 12, color = palette.fade(palette.midnight, 0.85), size = { 110, 30 },
    at = { 40, -34 } },
  ui.box "CoinRow" { size = { 120, 24 }, at = { 40, -34 },
    HorizontalLayout { padding = 4 },
    ui.sprite "CoinIcon" { sprite = "coin", size = { 22, 22 } },
    ui.label "CollectedCoins" { style = "number", fontSize = 20, text = "0" },
  },
}

-- Where the coin-bonus video is offered, when a video is ready and the run collected coins.
local doubleUp = ui.card "DoubleUp" { size = { 260, 64 }, pin = "Bottom", at = { 0, 6 }, color = palette.sun,
  active = false,
  DoubleCoinsVideoBanner { _title = ref("Title", Label), _buttonLabel = ref("Bonus/Face/Label", Label),
    _starAnimationPause = 2.5, _starCountDown = 0.25, _starPrefab = "Prefabs/Buttons/VideoStar",
    _startSpawnPoints = { ref "Stars/Left", ref "Stars/Top", ref "Stars/Right" } },
  ui.label "Title" { style = "heading", fontSize = 16, text = "Bonus Coins", size = { 110, 40 }, pin = "Left",
    at = { 12, 0 } },
  ui.button "Bonus" { look = "primary", icon = "icon_video", text = "Watch for +500", size = { 124, 44 },
    pin = "Right", at = { -10, 0 }, on_click = call(ref("DoubleUp", DoubleCoinsVideoBanner), "ButtonClicked") },
  -- Where the stars twinkle in turn, around the button.
  ui.box "Stars" { inset = 0,
    object "Left" { at = { 2, 18, 0 } },
    object "Top" { at = { 100, 30, 0 } },
    object "Right" { at = { 124, -20, 0 } },
  },
}

-- The friends' scores, which the social panel fills. Their bed takes the touches that scroll them, so a tap on it
-- skips the count-up as a tap on the rest of the result does.
local friends = ui.box "FriendsList" { size = { 300, 90 }, pin = "Bottom", at = { 0, 6 },
  use "Prefabs/Screens/Parts/GameOverFriendsList" {
    edit "Bed" { Button { onClick = { call(SCREEN, "StopCoinsCountUp") } } },
  },
}

local gameOver = ui.box "GameOverContent" { inset = 0,
  ui.box "SkipCountUp" { inset = 0, touch = true, Button { onClick = { call(SCREEN, "StopCoinsCountUp") } } },
  result,
  -- The character stands here, between the card and whatever the bottom holds: the screen moves its bottom edge
  -- onto the top of the friends list or of the coin-bonus offer, whichever shows.
  ui.box "MiddleAnchor" { left = { ref "..", 0, 0 }, right = { ref "..", 1, 0 }, top = { ref "..", 1, -130 },
    bottom = { ref "FriendsList", 1, 0 } },
  ui.sprite "CharacterDayEffects" { sprite = "star", size = { 40, 40 }, pin = "Top", at = { 110, -110 },
    active = false },
  doubleUp,
  friends,
}

local tabArea = ui.box "TabArea" { inset = { 0, BOTTOM_ROW + 10, 0, TABS_TOP + TAB_HEIGHT + 4 },
  gameOver,
  -- The leaderboard, from its own template, which the screen puts in here when it is created.
  ui.box "LeaderboardContent" { inset = 0, active = false },
  -- The tournament, from its own template, which the screen puts in here when it is created.
  ui.box "TopRunContent" { inset = 0, active = false },
}

local home = ui.button "Home" { look = "tertiary", text = "Home", size = { 84, 44 }, pin = "BottomLeft",
  at = { 10, 10 }, on_click = call(SCREEN, "LogOnHomeClicked"),
  UIButtonChangeScreen { screenChangeType = "PushScreen", _screenName = "FrontScreen" },
}
local boosts = ui.button "Boosts" { look = "secondary", text = "Boosts", size = { 84, 44 }, pin = "BottomRight",
  at = { -10, 10 }, on_click = call(SCREEN, "LogOnBoostsClicked"),
  UIButtonChangeScreen { screenChangeType = "QueuePopup", _popupName = "ConsumablesPopup" },
}
local play = ui.button "PlayButton" { look = "primary", icon = "sign_play", text = "Play", size = { 116, 52 },
  pin = "Bottom", at = { 0, 8 },
  UIStartGameButton {},
  UIButtonOverlayOff {},
} { edit(Button { onClick = { call(SCREEN, "LogOnPlayClicked"), call(SCREEN, "StartRun") } }) }

return object "GameOverScreen" { layer = "2DGUI", Panel {},
  GameOverScreen {
    _topScoreLabel = ref("ScoreTitle", Label), _scoreLabel = ref("ScoreCard/Score", Label),
    _coinsLabel = ref("CoinsTitle", Label), _collectedCoinLabel = ref("CollectedCoins", Label),
    _coinsHorizontalLayout = ref("CoinRow", HorizontalLayout),
    _doubleUpPanel = ref("DoubleUp", DoubleCoinsVideoBanner), _friendsListContainer = ref "FriendsList",
    _playButtonFill = ref("PlayButton/Face/Fill", Sprite), _playButtonLook = ref("PlayButton", UIButtonOverlayOff),
    _homeButtonLabel = ref("Home/Face/Label", Label), _boostsButtonLabel = ref("Boosts/Face/Label", Label),
    _playButtonLabel = ref("PlayButton/Face/Label", Label),
    _gameOverTabActive = ref("ResultTab/Active", Sprite), _gameOverTabInactive = ref("ResultTab/Inactive", Sprite),
    _leaderboardTabActive = ref("LeaderboardTab/Active", Sprite),
    _leaderboardTabInactive = ref("LeaderboardTab/Inactive", Sprite),
    _topRunTabActive = ref("TopRunTab/Active", Sprite), _topRunTabInactive = ref("TopRunTab/Inactive", Sprite),
    _gameOverContent = ref "GameOverContent", _leaderboardContent = ref "LeaderboardContent",
    _topRunContent = ref "TopRunContent",
    _leaderboardContentPrefab = "Prefabs/Screens/Parts/GameOverLeaderboardContent",
    _topRunContentPrefab = "Prefabs/Screens/Parts/GameOverTopRunContent",
    _leaderboardNotification = ref "LeaderboardNotification", _topRunNotification = ref "TopRunNotification",
    _characterDayEffects = ref "CharacterDayEffects", _middleAnchor = ref("MiddleAnchor", Widget),
    _topContainer = ref("TopContainer", Widget), _tabArea = ref("TabArea", Widget),
    _breadcrumb = ref("TopRunBreadcrumb", BreadCrumbHelper),
  },
  ScoreCounterSoundPlayer { scoreSound = "Sounds/Menu/CountTick" },
  tabs, tabArea, home, boosts, play,
}
