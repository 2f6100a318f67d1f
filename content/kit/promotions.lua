-- The panels that invite a logged-out player to log in to the social network: a title and a subtitle on an ocean
-- panel, the screen's log-in button, twinkling stars and, on the friends lists, the reward character. After a failed
-- log-in, a friends list's panel gives way to a reconnect bar.
--
--     promotions.panel "FacebookPromotion" { size = { 268, 112 }, button = promotions.friends_button, logo = true }

local promotions = {}

local STAR_SIZE = 18

-- The body with `parts` after its own children. A part may be false, to leave it out.
local function with(body, parts)
  local result = tables.merged(body)
  local last = 0
  for key in pairs(parts) do
    if math.type(key) then
      last = math.max(last, key)
    end
  end
  for index = 1, last do
    if parts[index] then
      result[#result + 1] = parts[index]
    end
  end
  for key, value in pairs(parts) do
    if not math.type(key) then
      result[key] = value
    end
  end
  return result
end

-- Where the stars come out, as fractions of the panel's size from its middle.
local STAR_SPOTS = { { -0.44, 0.28 }, { 0.4, 0.34 }, { -0.3, -0.36 }, { 0.46, -0.22 } }

-- A button that the list's click action logs in with: it reads as the list asks and says "Connecting..." once tapped.
promotions.friends_button = ui.builder(function(name, body)
  local size = body.size
  return ui.box(name)(with(body, {
    FriendsLoginFBButton {
      _connectingContent = ref "Connecting", _normalContentLeaderboard = ref "LogIn", _overlay = ref "Button/Face/Overlay",
      _leaderboardLabel1 = ref("LogIn/Label", Label), _leaderboardCollider = ref("Button", BoxCollider),
      _connectingFill = ref("Connecting/Fill", Sprite), _connectingLabel = ref("Connecting/Label", Label),
    },
    ui.button "Button" { look = "secondary", size = size, depth = 2,
      on_click = call(ref(name, FriendsLoginFBButton), "ConnectClicked") },
    ui.box "LogIn" { inset = { 12, 4, 12, 2 }, depth = 4,
      ui.label "Label" { style = "button", fontSize = 17, text = "Connect", size = { size[1] - 24, 24 }, maxLines = 1,
        depth = 4 },
    },
    ui.box "Connecting" { inset = 0, active = false,
      ui.rounded "Fill" { radius = 12, color = palette.slate, inset = 0, depth = 5 },
      ui.sprite "Spinner" { sprite = "spinner", size = { 20, 20 }, pin = "Left", at = { 12, 0 }, depth = 6 },
      ui.label "Label" { style = "button", fontSize = 16, text = "Connecting...", size = { size[1] - 56, 22 },
        pin = "Left", at = { 40, 0 }, alignment = "Left", maxLines = 1, depth = 6 },
    },
  }))
end)

-- A button that logs in by itself and tells of a failure with a second look that offers another try.
promotions.online_button = ui.builder(function(name, body)
  local text_width = body.size[1] - 24
  return ui.button(name)(with(body, { look = "secondary", depth = 2,
    FacebookLoginButtonOnline {
      _simpleContent = ref "Face/Simple", _simpleLabel = ref("Face/Simple/Label", Label),
      _simpleLayout = ref("Face/Simple", HorizontalLayout),
      _connectingToSceneObject = ref "Face/Connecting", _connectingLayout = ref("Face/Connecting", HorizontalLayout),
      _connectingLabel = ref("Face/Connecting/Label", Label),
      _couldNotConnectTryAgainSceneObject = ref "Face/TryAgain", _tryAgainLayout = ref("Face/TryAgain", VerticalLayout),
      _tryAgain1 = ref("Face/TryAgain/Line1", Label), _tryAgain2 = ref("Face/TryAgain/Line2", Label),
      _btnOverlayOffDefault = ref(".", UIButtonOverlayOff),
    },
    UIButtonOverlayOff { buttonType = "Secondary", fillWithPrimeColor = ref "Face/Fill",
      _overlay = ref("Face/Overlay", Widget) },
    edit "Face" {
      ui.box "Simple" { size = { 1, 1 }, at = { 0, 2 }, HorizontalLayout { padding = 6, mode = "OnEnable" },
        ui.sprite "Icon" { sprite = "settings_facebook_icon", size = { 22, 22 } },
        ui.label "Label" { style = "button", fontSize = 17, text = "Log in", maxLines = 1 },
      },
      ui.box "Connecting" { size = { 1, 1 }, at = { 0, 2 }, active = false, HorizontalLayout { padding = 8, mode = "OnEnable" },
        ui.sprite "Spinner" { sprite = "spinner", size = { 20, 20 } },
        ui.label "Label" { style = "button", fontSize = 16, text = "Connecting...", maxLines = 1 },
      },
      ui.box "TryAgain" { size = { text_width, 1 }, at = { 0, 2 }, active = false, VerticalLayout { padding = 0, mode = "OnEnable" },
        ui.label "Line1" { style = "button", fontSize = 12, text = "", size = { text_width, 14 }, maxLines = 1 },
        ui.label "Line2" { style = "button", fontSize = 16, text = "Try again", size = { text_width, 20 },
          maxLines = 1 },
      },
    },
  }))
end)

-- The reward character, drawn into the panel. The panel makes a copy of it under its "Model".
promotions.LOGO = "Prefabs/Screens/Parts/DinoLogo"

local function stars(size)
  local spots, refs = {}, {}
  for i, spot in ipairs(STAR_SPOTS) do
    local name = "Star" .. i
    spots[i] = ui.box(name) { size = { STAR_SIZE, STAR_SIZE },
      at = { math.floor(spot[1] * size[1]), math.floor(spot[2] * size[2]) } }
    refs[i] = ref("Stars/" .. name)
  end
  return ui.box "Stars" { inset = 0, depth = 6, table.unpack(spots) }, refs
end

local function texts(size, left)
  local width = size[1] - left - 12
  local x = left / 2
  return ui.label "Title" { style = "title", fontSize = 20, text = "Race Your Friends", size = { width, 24 },
      pin = "Top", at = { x, -12 }, maxLines = 1, depth = 2 },
    ui.label "Subtitle" { style = "light", fontSize = 13, text = "See who has the highest score!",
      size = { width, 18 }, pin = "Top", at = { x, -38 }, maxLines = 1, depth = 2 }
end

-- The promotion: `size`; `button`, one of the builders above; `logo` leaves room for the character on the left;
-- `reconnect` names the bar that a failed log-in hands over to, a sibling of the panel; `logo_depth` lifts the
-- character's panels, and the bar's, over those of a popup.
promotions.panel = ui.builder(function(name, body)
  local size, logo = ui.take(body, "size"), ui.take(body, "logo", false)
  local logo_depth = ui.take(body, "logo_depth", 0)
  local button, reconnect = ui.take(body, "button"), ui.take(body, "reconnect")
  local left = logo and 76 or 12
  local star_box, star_refs = stars(size)
  local title, subtitle = texts(size, left)
  body.size = size
  return ui.box(name)(with(body, {
    FacebookLoginPromotion {
      _title = ref("Title", Label), _subtitle = ref("Subtitle", Label), _backgroundSprite = ref("Background", Sprite),
      _loginButton = ref "LoginButton", _modelContainer = logo and ref("Model", Widget) or nil,
      _dinoLogoPrefab = logo and promotions.LOGO or nil, _starPrefab = "Prefabs/Screens/Parts/PromotionStar",
      _starPosition = star_refs, _reconnectContent = reconnect and ref(reconnect) or nil,
      _subPanelOffset = logo_depth,
    },
    ui.rounded "Background" { radius = 14, color = palette.ocean, inset = 0 },
    title, subtitle,
    logo and ui.box "Model" { size = { 64, 80 }, pin = "Left", at = { 8, 0 }, depth = 3 },
    button "LoginButton" { size = { math.min(200, size[1] - left - 12), 40 }, pin = "Bottom", at = { left / 2 - 6, 8 } },
    star_box,
  }))
end)

-- The bar that a friends list's promotion turns into after a failed log-in: a warning beside a reconnect button.
promotions.reconnect = ui.builder(function(name, body)
  local size = ui.take(body, "size")
  body.size, body.active = size, false
  return ui.box(name)(with(body, {
    FacebookPromotionReconnect { _loginButton = ref "LoginButton", _warningLabel = ref("Warning", Label),
      _dinoLogoPrefab = promotions.LOGO, _modelContainer = ref("Model", Widget) },
    ui.rounded "Background" { radius = 14, color = palette.midnight, inset = 0 },
    ui.box "Model" { size = { 64, 80 }, pin = "Left", at = { 8, 0 }, depth = 3 },
    ui.sprite "Icon" { sprite = "sign_exclamation", size = { 22, 22 }, pin = "TopLeft", at = { 78, -10 }, depth = 2 },
    ui.label "Warning" { style = "light", fontSize = 13, text = "", size = { size[1] - 116, 36 }, pin = "Top",
      at = { 44, -8 }, maxLines = 2, depth = 2 },
    promotions.friends_button "LoginButton" { size = { size[1] - 88, 38 }, pin = "Bottom", at = { 38, 8 } },
  }))
end)

-- Under an invitation of that `size` that stands at the foot of a list in a well: the well's ground, from the list's
-- edge `below` its bottom up to its top, so that no row of the list shows beneath it or round its round corners.
-- The lists' rows are narrower than their invitations. It lies under a lock's shade, which then goes on over it.
function promotions.list_foot(size, below)
  return ui.sprite "Foot" { sprite = "solid", color = palette.sky, size = { size[1], size[2] + below },
    pin = "Bottom", at = { 0, -below }, depth = -1 }
end

-- The friends lists' invitation, with the reward character beside it and the reconnect bar beneath. `foot` is how
-- far below it the edge of the list lies that it stands over.
promotions.friends_promotion = ui.builder(function(name, body)
  local size = ui.take(body, "size", { 280, 104 })
  local logo_depth = ui.take(body, "logo_depth", 0)
  local foot = ui.take(body, "foot")
  body.size = size
  return ui.box(name)(with(body, {
    promotions.panel "FacebookPromotion" { size = size, inset = 0, logo = true, button = promotions.friends_button,
      reconnect = "Reconnect", logo_depth = logo_depth, foot and promotions.list_foot(size, foot) },
    promotions.reconnect "Reconnect" { size = size, inset = 0, foot and promotions.list_foot(size, foot) },
  }))
end)

local FRONT_PROMOTION_BOTTOM = 6
local PADLOCK_SIZE = 26
local PADLOCK_SINK = 10  -- how far the padlock reaches down over the invitation
local COLLAR_MARGIN = 4

-- For the pane of a friends list with the invitation at its foot: while the invitation or its reconnect bar shows, the
-- list's end reaches up to the top of the padlock's collar, so that the last row can be scrolled into sight above it.
function promotions.list_foot_covers()
  return { _footCovers = { ref("FacebookPromotion", Widget), ref("Reconnect", Widget) },
    _footMargin = PADLOCK_SIZE - PADLOCK_SINK + COLLAR_MARGIN }
end

-- The lock's padlock, on the top edge of an invitation `width` wide whose top stands at `top` in the lock, with a
-- collar of the well's ground round the part that stands above it, so that no row of the list shows beside or under
-- the padlock. The collar lies under the lock's shade; where it would cut through a row of the `list` (its name), it
-- reaches up to that row's top, so that the rows above it show whole once the list rests. While the list moves, the
-- rows slide in and out from under it.
function promotions.padlock(width, top, list)
  return ui.sprite "LockIcon" { sprite = "icon_lock", size = { PADLOCK_SIZE, PADLOCK_SIZE }, pin = "Bottom",
      at = { 0, top - PADLOCK_SINK }, depth = 2 },
    ui.sprite "Collar" { sprite = "solid", color = palette.sky,
      size = { width, PADLOCK_SIZE - PADLOCK_SINK + COLLAR_MARGIN }, pin = "Bottom", at = { 0, top }, depth = -1,
      ListCollar { _list = ref(list, Transform) } }
end

-- Over a friends list, and cut to its well: the lock that shades the list from a locked entry down, with its padlock on
-- the top edge of the invitation to log in, which stands at the foot. Scrolled away, the locked entry takes the
-- shade's top above the well, where the cut stops it. `shade` is the lock's rounded shade; `size` the invitation's;
-- `list_margin` how far the list keeps inside the well (4 unless given); `list` the list's name.
function promotions.friends_list_front(options)
  local height = options.size[2]
  return object "Front" { layer = "2DGUI",
    Panel { depth = options.depth, clips = true, left = { ref "..", 0, 0 }, bottom = { ref "..", 0, 0 },
      right = { ref "..", 1, 0 }, top = { ref "..", 1, 0 } },
    ui.box "Lock" { inset = 0, active = false,
      options.shade,
      promotions.padlock(options.size[1], FRONT_PROMOTION_BOTTOM + height, options.list),
    },
    promotions.friends_promotion "Promotion" { size = options.size, pin = "Bottom", at = { 0, FRONT_PROMOTION_BOTTOM },
      logo_depth = options.logo_depth, foot = FRONT_PROMOTION_BOTTOM - (options.list_margin or 4) },
  }
end

-- The shade of a leaderboard's lock: its top follows the bottom of the entry that the list names.
function promotions.leaderboard_lock_shade()
  return ui.rounded "Overlay" { radius = 10, color = palette.fade(palette.midnight, 0.45),
    left = { ref "..", 0, 4 }, bottom = { ref "..", 0, 4 }, right = { ref "..", 1, -4 }, top = { ref "..", 0, -2 } }
end

return promotions
