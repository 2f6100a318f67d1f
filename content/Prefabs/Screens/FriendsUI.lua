-- The friends screen: the helper crew on a card under the top bar, a row a friend whose coin pouch fills as they play.
-- While the player's friends are not to hand, placeholder friends fill the list under a lock, and the invitation to
-- log in to the social network stands at the card's foot.
local ScrollView = typed "TScrollView.ScrollView"
local LIST_DEPTH = 8
local TOP_BAR = 52
local FOOTER = footers.HEIGHT + 8
local TITLE_SPACE = 40
local PROMOTION_HEIGHT = 104

local board = ui.card "Board" { inset = { 10, FOOTER, 10, TOP_BAR }, color = palette.cloud,
  ui.label "Title" { style = "heading", text = "Collect", size = { 240, 26 }, pin = "Top", at = { 0, -10 },
    maxLines = 1 },
  -- It takes touches, so that a drag between the rows or below the last one scrolls the list, unless the list is
  -- locked: the code switches it off then.
  ui.well "Well" { inset = { 8, 8, 8, TITLE_SPACE }, color = palette.sky, touch = true,
    ScrollGrip { pane = ref("Well/List", ScrollPane) },
    ui.scroll_list("List", LIST_DEPTH, 4, 2, promotions.list_foot_covers()),
    -- Over the list: the lock over the placeholders, and the invitation to log in at the foot.
    promotions.friends_list_front { list = "List", depth = LIST_DEPTH + 1, size = { 276, PROMOTION_HEIGHT },
      shade = ui.rounded "Overlay" { radius = 10, color = palette.fade(palette.midnight, 0.35), inset = 4 },
      logo_depth = LIST_DEPTH },
  },
}

return object "FriendsUI" { layer = "2DGUI", Panel {},
  FriendsOnlineScreen {
    _footerPrefab = "Prefabs/Menu/Footers/FriendsFooter", _selectedFooterButton = 1,
    _friendPrefab = "Prefabs/Screens/Parts/CrewFriendCell",
    _recommendPrefab = "Prefabs/Screens/Parts/CrewRecommendCell",
    _spacePrefab = "Prefabs/Screens/Parts/LeaderboardSpaceCell",
    _facebookContentObject = ref("Promotion/FacebookPromotion", FacebookLoginPromotion),
    _crewHeader = ref("Title", Label), _collectCoinsListView = ref("List", ScrollView),
    _scrollPanel = ref("List", Panel), _lockContent = ref "Lock",
  },
  ui.box "Frame" { inset = 0, board },
}
