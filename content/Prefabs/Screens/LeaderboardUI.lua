-- The friends' high scores, on a card under the top bar: the player among their friends, best first. While no
-- friends are to hand, placeholder friends fill the list under a lock, and the invitation to log in to the social
-- network stands at the card's foot.
local ScrollView = typed "TScrollView.ScrollView"
local LIST_DEPTH = 8
local TOP_BAR = 52
local TITLE_SPACE = 40
local PROMOTION_HEIGHT = 104

local board = ui.card "Board" { inset = { 10, 12, 10, TOP_BAR }, color = palette.cloud,
  ui.label "Title" { style = "heading", text = "High Scores", size = { 240, 26 }, pin = "Top", at = { 0, -10 },
    maxLines = 1 },
  ui.well "Well" { inset = { 8, 8, 8, TITLE_SPACE }, color = palette.sky,
    object "Leaderboard" { layer = "2DGUI",
      Panel { clips = true, depth = LIST_DEPTH, left = { ref "..", 0, 4 }, bottom = { ref "..", 0, 4 },
        right = { ref "..", 1, -4 }, top = { ref "..", 1, -4 } },
      TUIScrollView { axes = "Vertical", staysIfContentFits = true },
      ScrollView { _arrangement = "Vertical", _cellPaddingVertical = 2 },
    },
    -- Over the list: the lock from the first locked entry down, and the invitation to log in at the foot.
    object "Front" { layer = "2DGUI",
      Panel { depth = LIST_DEPTH + 1, left = { ref "..", 0, 0 }, bottom = { ref "..", 0, 0 },
        right = { ref "..", 1, 0 }, top = { ref "..", 1, 0 } },
      ui.box "Lock" { inset = 0, active = false,
        -- Its top follows the bottom of the entry that the list names.
        ui.rounded "Overlay" { radius = 10, color = palette.fade(palette.midnight, 0.45),
          left = { ref "..", 0, 4 }, bottom = { ref "..", 0, 4 }, right = { ref "..", 1, -4 },
          top = { ref "..", 0, -2 },
        },
        ui.sprite "LockIcon" { sprite = "icon_lock", size = { 26, 26 }, pin = "Bottom",
          at = { 0, PROMOTION_HEIGHT + 4 }, depth = 2 },
      },
      promotions.friends_promotion "Promotion" { size = { 276, PROMOTION_HEIGHT }, pin = "Bottom", at = { 0, 6 } },
    },
  },
}

return object "LeaderboardUI" { layer = "2DGUI", Panel {},
  LeaderboardOnlineScreen {
    _friendPrefab = "Prefabs/Screens/Parts/LeaderboardFriendCell",
    _spacePrefab = "Prefabs/Screens/Parts/LeaderboardSpaceCell",
    _headerPrefab = "Prefabs/Screens/Parts/LeaderboardHeaderCell",
    _facebookContent = ref("Promotion/FacebookPromotion", FacebookLoginPromotion),
    _titleLabel = ref("Title", Label), _scrollView = ref("Leaderboard", ScrollView),
    _scrollPanel = ref("Leaderboard", Panel), _lockedOverlay = ref("Overlay", Widget), _lockContent = ref "Lock",
  },
  ui.box "Frame" { inset = 0, board },
}
