-- A row of the game-over leaderboard that offers to log in to the social network, and says "connecting" once tapped.
local W, H = 256, 44

return ui.box "LeaderboardLoginCell" { size = { W, H }, layer = "2DGUI",
  FriendsLoginFBButton {
    _connectingContent = ref "Connecting", _normalContentLeaderboard = ref "LogIn", _overlay = ref "Button/Face/Overlay",
    _leaderboardLabel1 = ref("LogIn/Label", Label), _leaderboardCollider = ref("Button", BoxCollider),
    _connectingFill = ref("Connecting/Fill", Sprite), _connectingLabel = ref("Connecting/Label", Label),
  },
  ui.button "Button" { look = "tertiary", size = { W - 8, H - 4 }, depth = 2,
    on_click = call(ref("LeaderboardLoginCell", FriendsLoginFBButton), "ConnectClicked") },
  ui.box "LogIn" { inset = { 14, 4, 14, 2 }, depth = 4,
    ui.sprite "Icon" { sprite = "sign_plus", size = { 22, 22 }, pin = "Left", at = { 0, 0 }, depth = 4 },
    ui.label "Label" { style = "button", fontSize = 17, text = "Play with friends", size = { 180, 24 }, pin = "Left",
      at = { 30, 0 }, alignment = "Left", maxLines = 1, depth = 4 },
  },
  ui.box "Connecting" { inset = { 4, 2, 4, 2 }, active = false,
    ui.rounded "Fill" { radius = 12, color = palette.slate, inset = 0, depth = 5 },
    ui.sprite "Spinner" { sprite = "spinner", size = { 22, 22 }, pin = "Left", at = { 14, 0 }, depth = 6 },
    ui.label "Label" { style = "button", fontSize = 17, text = "Connecting...", size = { 180, 24 }, pin = "Left",
      at = { 44, 0 }, alignment = "Left", maxLines = 1, depth = 6 },
  },
}
