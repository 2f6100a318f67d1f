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
  ui.well "Well" { inset = { 10, 12, 10, TITLE_SPACE }, color = palette.sky,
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
      promotions.friends_promotion "Promotion" { size = { 264, PROMOTION_HEIGHT }, pin = "Bottom", at = { 0, 6 },
        logo_depth = LIST_DEPTH },
    },
  },
}
