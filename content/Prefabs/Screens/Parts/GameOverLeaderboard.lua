-- A reduced leaderboard for a game-over panel: the player among their friends, with a row that offers to log in to
-- the social network while the player isn't logged in there. It fills once the friends' scores have arrived.
local ScrollView = typed "TScrollView.ScrollView"
local W, H = 272, 150

return ui.box "GameOverLeaderboard" { size = { W, H }, layer = "2DGUI",
  GameOverLeaderboardHandler {
    FriendPrefab = "Prefabs/Screens/Parts/LeaderboardFriendCell",
    FacebookLoginPrefab = "Prefabs/Screens/Parts/LeaderboardLoginCell",
    SpacePrefab = "Prefabs/Screens/Parts/LeaderboardSpaceCell",
    _scrollView = ref("Leaderboard", ScrollView), _scrollPanel = ref("Leaderboard", Panel),
  },
  -- It takes touches, so that a drag between the rows or below the last one scrolls the list, unless the list is
  -- locked: the code switches it off then.
  ui.well "Bed" { color = palette.sky, inset = 0, touch = true, ScrollGrip { pane = ref("Leaderboard", ScrollPane) } },
  object "Leaderboard" { layer = "2DGUI",
    Panel { clips = true, clipSize = { W - 8, H - 8 }, depth = 8 },
    TUIScrollView { axes = "Vertical", staysIfContentFits = true },
    ScrollView { _arrangement = "Vertical", _cellPaddingVertical = 2 },
  },
}
