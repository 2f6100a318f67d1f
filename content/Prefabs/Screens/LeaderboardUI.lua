-- The friends' high scores, on a card under the top bar: the player among their friends, best first. While no
-- friends are to hand, placeholder friends fill the list under a lock, and the invitation to log in to the social
-- network stands at the card's foot.
local ScrollView = typed "TScrollView.ScrollView"
local LIST_DEPTH = 8
local TOP_BAR = 52
local FOOTER = footers.HEIGHT + 8
local TITLE_SPACE = 40
local PROMOTION_HEIGHT = 104

local board = ui.card "Board" { inset = { 10, FOOTER, 10, TOP_BAR }, color = palette.cloud,
  ui.label "Title" { style = "heading", text = "High Scores", size = { 240, 26 }, pin = "Top", at = { 0, -10 },
    maxLines = 1 },
  -- It takes touches, so that a drag between the rows or below the last one scrolls the list, unless the list is
  -- locked: the code switches it off then.
  ui.well "Well" { inset = { 8, 8, 8, TITLE_SPACE }, color = palette.sky, touch = true,
    ScrollGrip { pane = ref("Well/Leaderboard", ScrollPane) },
    ui.scroll_list("Leaderboard", LIST_DEPTH, 4, 2, promotions.list_foot_covers()),
    promotions.friends_list_front { list = "Leaderboard", depth = LIST_DEPTH + 1, size = { 276, PROMOTION_HEIGHT },
      shade = promotions.leaderboard_lock_shade(), logo_depth = LIST_DEPTH },
  },
}

return object "LeaderboardUI" { layer = "2DGUI", Panel {},
  LeaderboardOnlineScreen {
    _footerPrefab = "Prefabs/Menu/Footers/FriendsFooter", _selectedFooterButton = 2,
    _friendPrefab = "Prefabs/Screens/Parts/LeaderboardFriendCell",
    _spacePrefab = "Prefabs/Screens/Parts/LeaderboardSpaceCell",
    _headerPrefab = "Prefabs/Screens/Parts/LeaderboardHeaderCell",
    _facebookContent = ref("Promotion/FacebookPromotion", FacebookLoginPromotion),
    _titleLabel = ref("Title", Label), _scrollView = ref("Leaderboard", ScrollView),
    _scrollPanel = ref("Leaderboard", Panel), _lockedOverlay = ref("Overlay", Widget), _lockContent = ref "Lock",
  },
  ui.box "Frame" { inset = 0, board },
}
