-- The friends' high scores over the menu, opened from the score on the top bar: the player among their friends,
-- best first. While no friends are to hand, placeholder friends fill the list under a lock, and the invitation to
-- log in to the social network stands at the foot.
local ScrollView = typed "TScrollView.ScrollView"
local HEIGHT = 432
local LIST_DEPTH = 28
local TITLE_SPACE = 50
local PROMOTION_HEIGHT = 104

return popups.popup "LeaderboardPopup" { size = "Large", height = HEIGHT,
  LeaderboardPopup {
    _friendPrefab = "Prefabs/Screens/Parts/LeaderboardFriendCell",
    _spacePrefab = "Prefabs/Screens/Parts/LeaderboardSpaceCell",
    _headerPrefab = "Prefabs/Screens/Parts/LeaderboardHeaderCell",
    _facebookContent = ref("Promotion/FacebookPromotion", FacebookLoginPromotion),
    _titleLabel = ref("Title", Label), _scrollView = ref("Leaderboard", ScrollView),
    _scrollPanel = ref("Leaderboard", Panel), _overlaySizer = ref("Overlay", Widget), _lockContent = ref "Lock",
  },
  ui.label "Title" { style = "heading", text = "High Scores", size = { 220, 30 }, pin = "Top", at = { 0, -16 },
    maxLines = 1 },
  -- It takes touches, so that a drag between the rows or below the last one scrolls the list, unless the list is
  -- locked: the code switches it off then.
  ui.well "Well" { inset = { 10, 12, 10, TITLE_SPACE }, color = palette.sky, touch = true,
    ScrollGrip { pane = ref("Well/Leaderboard", ScrollPane) },
    ui.scroll_list("Leaderboard", LIST_DEPTH, 4, 2, promotions.list_foot_covers()),
    promotions.friends_list_front { list = "Leaderboard", depth = LIST_DEPTH + 1, size = { 264, PROMOTION_HEIGHT },
      shade = promotions.leaderboard_lock_shade(), logo_depth = LIST_DEPTH },
  },
}
