-- The game-over screen's strip of friends, a row of entries that scrolls sideways on its own clipping panel. The
-- screen places a copy where it wants it, on a panel of a depth under 8 (popups start at 20), with `use "Prefabs/Screens/Parts/
-- GameOverFriendsList"`, and raises the count-up's start for the strip to peek towards the player.
local W, H = 300, 88
local ScrollView = typed "TScrollView.ScrollView"

-- On the interface's layer, since a panel is drawn, and its cells touched, only by a camera that sees its layer.
return ui.box "GameOverFriendsList" { size = { W, H }, layer = "2DGUI",
  GameOverFriendsListHandler {
    _cellPrefab = "Prefabs/Screens/Parts/GameOverFriendCell",
    _scrollView = ref("FriendsView", ScrollView), _scrollViewPanel = ref("FriendsView", Panel),
    _scrollViewAnimationCurve = { keys = { { 0, 0, 0, 0 }, { 0.7, 1.06, 0.4, 0.4 }, { 1, 1, 0, 0 } } },
    _scrollViewAnimationTime = 0.7,
    _scrollViewAnimationStartDelay = 0.4,
  },
  -- The entries take no touches of their own: the bed under them carries every drag.
  ui.well "Bed" { color = palette.sky, inset = 0, touch = true, ScrollGrip { pane = ref("FriendsView", ScrollPane) } },
  object "FriendsView" { layer = "2DGUI",
    Panel { clips = true, clipSize = { W - 8, H - 4 }, depth = 8 },
    TUIScrollView { axes = "Horizontal" },
    ScrollView { _arrangement = "Horizontal", _cellPaddingHorizontal = 2 },
  },
}
