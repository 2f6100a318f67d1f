-- The game-over screen's leaderboard tab: a card with the title over a list of the player among their friends. While
-- no friends are to hand, placeholder friends fill the list under a lock, and a panel invites the player to log in
-- to the social network. The screen puts a copy into its tab, on a panel of a depth under 8 (popups start at 20).
local ScrollView = typed "TScrollView.ScrollView"
local LIST_DEPTH = 8
local TITLE_SPACE = 40
local PROMOTION_HEIGHT = 104
local PROMOTION_BOTTOM = 6
local LIST_MARGIN = 4
local PROMOTION_SIZE = { 268, PROMOTION_HEIGHT }

-- The invitation, with the reward character; after a failed log-in the reconnect bar takes its place.
local promotion = promotions.panel "FacebookPromotion" { size = PROMOTION_SIZE, pin = "Bottom",
  at = { 0, PROMOTION_BOTTOM }, active = false, logo = true, button = promotions.friends_button,
  reconnect = "Reconnect", logo_depth = LIST_DEPTH, promotions.list_foot(PROMOTION_SIZE, PROMOTION_BOTTOM - LIST_MARGIN) }
local reconnect = promotions.reconnect "Reconnect" { size = PROMOTION_SIZE, pin = "Bottom",
  at = { 0, PROMOTION_BOTTOM }, promotions.list_foot(PROMOTION_SIZE, PROMOTION_BOTTOM - LIST_MARGIN) }

-- Its size stands for the tab area, to which the screen anchors it.
return ui.box "GameOverLeaderboardContent" { size = { 320, 430 }, layer = "2DGUI",
  GameOverLeaderboardContent {
    _friendPrefab = "Prefabs/Screens/Parts/LeaderboardFriendCell",
    _spacePrefab = "Prefabs/Screens/Parts/LeaderboardSpaceCell",
    _headerPrefab = "Prefabs/Screens/Parts/LeaderboardHeaderCell",
    _facebookContent = ref("FacebookPromotion", FacebookLoginPromotion),
    _titleLabel = ref("Title", Label), _scrollView = ref("Leaderboard", ScrollView),
    _scrollPanel = ref("Leaderboard", Panel), _overlaySizer = ref("Overlay", Widget), _lockContent = ref "Lock",
  },
  ui.card "Board" { inset = { 8, 2, 8, 4 }, color = palette.cloud,
    ui.label "Title" { style = "heading", text = "High Scores", size = { 240, 26 }, pin = "Top", at = { 0, -10 },
      maxLines = 1 },
    -- It takes touches, so that a drag between the rows or below the last one scrolls the list, unless the list is
    -- locked: the code switches it off then.
    ui.well "Well" { inset = { 8, 8, 8, TITLE_SPACE }, color = palette.sky, touch = true,
      ScrollGrip { pane = ref("Well/Leaderboard", ScrollPane) },
      ui.scroll_list("Leaderboard", LIST_DEPTH, LIST_MARGIN, 2, promotions.list_foot_covers()),
      -- Over the list, and cut to the well: the lock from the first locked entry down, and the invitation to log in.
      object "Front" { layer = "2DGUI",
        Panel { depth = LIST_DEPTH + 1, clips = true, left = { ref "..", 0, 0 }, bottom = { ref "..", 0, 0 },
          right = { ref "..", 1, 0 }, top = { ref "..", 1, 0 } },
        ui.box "Lock" { inset = 0, active = false,
          -- Its top follows the bottom of the entry that the list names.
          ui.rounded "Overlay" { radius = 10, color = palette.fade(palette.midnight, 0.45),
            left = { ref "..", 0, 4 }, bottom = { ref "..", 0, 4 }, right = { ref "..", 1, -4 },
            top = { ref "..", 0, -2 },
          },
          -- Over the top edge of the invitation, which shows with it.
          promotions.padlock(PROMOTION_SIZE[1], PROMOTION_BOTTOM + PROMOTION_HEIGHT, "Leaderboard"),
        },
        promotion,
        reconnect,
      },
    },
  },
}
