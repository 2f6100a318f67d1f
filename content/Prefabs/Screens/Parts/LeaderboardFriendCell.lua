-- A row of the high-score leaderboards: rank, picture, name and score of a friend, a placeholder friend or the player.
-- The code colours the row: the player's is dark, the others alternate. A drag on it scrolls the list, unless the
-- list is locked.
local W, H = 256, 40
local PICTURE = 30
local PICTURE_X = 36
local ROUND = "Materials/RoundPicture"
local FACE = "Interface/PlaceholderPicture"

return ui.box "LeaderboardFriendCell" { size = { W, H }, layer = "2DGUI", touch = true,
  FriendHelperHighScore {
    _friendRank = ref("Rank", Label), _unrankedBulletPoint = ref("Bullet", Sprite),
    _friendName = ref("Name", Label), _friendScore = ref("Score", Label),
    _friendPicture = ref("Picture", TextureWidget), _friendBackground = ref("Background", Sprite),
    _medal = ref("Medal", Sprite), _dummyImage = FACE,
  },
  ui.rounded "Background" { radius = 10, color = palette.pigeon, inset = { 0, 2, 0, 2 }, depth = 1 },
  ui.label "Rank" { style = "number", fontSize = 16, text = "1", size = { 28, 24 }, pin = "Left", at = { 4, 0 },
    maxLines = 1, depth = 3 },
  ui.sprite "Bullet" { sprite = "disc", size = { 8, 8 }, pin = "Left", at = { 14, 0 }, depth = 3, active = false },
  ui.sprite "PictureBed" { sprite = "disc", color = palette.cloud, size = { PICTURE + 4, PICTURE + 4 }, pin = "Left",
    at = { PICTURE_X - 2, 0 }, depth = 2 },
  ui.texture "Picture" { material = ROUND, size = { PICTURE, PICTURE }, pin = "Left", at = { PICTURE_X, 0 },
    depth = 4 },
  ui.sprite "Medal" { sprite = "icon_gold_medal", size = { 16, 16 }, pin = "Left", at = { PICTURE_X + 20, -10 },
    depth = 5, active = false },
  ui.label "Name" { style = "text", fontSize = 14, text = "", size = { 110, 20 }, pin = "Left",
    at = { PICTURE_X + PICTURE + 8, 0 }, alignment = "Left", maxLines = 1, depth = 3 },
  ui.label "Score" { style = "heading", fontSize = 16, effect = "None", text = "0", size = { 72, 22 }, pin = "Right",
    at = { -10, 0 }, alignment = "Right", maxLines = 1, depth = 3 },
}
