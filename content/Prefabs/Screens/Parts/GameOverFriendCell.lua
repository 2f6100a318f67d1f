-- An entry of the game-over friends strip: a picture over a name and a score, with the rank on a badge at its
-- corner; or, on its other face, a button to log in and add friends. The code colours the card: the player's is dark.
local W, H = 48, 84
local PICTURE = 36
local PICTURE_Y = 16
local ROUND = "Materials/RoundPicture"

return ui.box "GameOverFriendCell" { size = { W, H }, layer = "2DGUI",
  GameOverCellHelper {
    _normalFriendContainer = ref "Normal", _addFriendsContainer = ref "AddFriends",
    _cellBackground = ref("Card", Sprite), _friendPicture = ref("Picture", TextureWidget),
    _rankBackground = ref("RankBadge", Sprite), _rankNumber = ref("Rank", Label),
    _friendName = ref("Name", Label), _friendScore = ref("Score", Label),
    _addFriendsLabel = ref("AddFriendsLabel", Label),
    _dummyImage = ref("DummyImage", Sprite), _dummyBackground = ref("DummyBackground", Sprite),
  },
  ui.box "Normal" { inset = 0,
    ui.rounded "Card" { radius = 9, color = palette.pigeon, inset = 0, depth = 1 },
    ui.sprite "DummyBackground" { sprite = "disc", color = palette.cloud, size = { PICTURE + 4, PICTURE + 4 },
      at = { 0, PICTURE_Y }, depth = 2 },
    ui.sprite "DummyImage" { sprite = "avatar_dummy", size = { PICTURE, PICTURE }, at = { 0, PICTURE_Y }, depth = 3 },
    ui.texture "Picture" { material = ROUND, size = { PICTURE, PICTURE }, at = { 0, PICTURE_Y }, depth = 3,
      active = false },
    -- Inside the card's corner: the strip clips its entries at their edges.
    ui.rounded "RankBadge" { radius = 7, color = palette.sun, size = { 18, 16 }, pin = "TopLeft", at = { 2, -2 },
      depth = 4 },
    ui.label "Rank" { style = "number", fontSize = 11, text = "1", size = { 16, 13 }, pin = "TopLeft", at = { 3, -3 },
      alignment = "Centre", maxLines = 1, depth = 5 },
    ui.label "Name" { style = "text", fontSize = 10, text = "", size = { W - 4, 12 }, at = { 0, -12 }, maxLines = 1,
      depth = 4 },
    ui.label "Score" { style = "text", fontSize = 10, text = "0", size = { W - 4, 12 }, at = { 0, -28 }, maxLines = 1,
      depth = 4 },
  },
  ui.box "AddFriends" { inset = 0, active = false,
    ui.rounded "AddCard" { radius = 9, color = palette.fade(palette.cloud, 0.8), inset = 0 },
    ui.button "AddFriendsButton" { look = "secondary", icon = "sign_plus", size = { 40, 40 }, at = { 0, PICTURE_Y },
      depth = 2, on_click = call(ref("GameOverFriendCell", GameOverCellHelper), "OnAddFriendsClicked") },
    ui.label "AddFriendsLabel" { style = "text", fontSize = 10, text = "", size = { W - 4, 28 }, at = { 0, -20 },
      maxLines = 2, depth = 4 },
  },
}
