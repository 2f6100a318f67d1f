-- A participant's row in the tournament list: picture, name with the medal last won and its country's flag, a mark for
-- players who are not friends, and the score. The code colours the stripe by rank.
local W, H = 280, 40
local PICTURE = 30
local PICTURE_X = 10
local ROUND = "Materials/RoundPicture"

return ui.box "TopRunPlayerCell" { size = { W, H }, layer = "2DGUI", touch = true,
  TopRunPlayerCell {
    _picture = ref("Picture", TextureWidget), _name = ref("Name", Label), _medal = ref("Medal", Sprite),
    _glow = ref("Glow", Sprite), _flag = ref("Flag", Sprite), _shadow = ref("Shadow", Sprite),
    _score = ref("Score", Label), _background = ref("Background", Sprite),
    _competitorIcon = ref("Competitor", Sprite), _medalAnimationSound = "Sounds/Menu/CountTick",
    dummyImage = "Interface/PlaceholderPicture",
  },
  ui.rounded "Background" { radius = 10, color = palette.pigeon, inset = { 0, 2, 0, 2 }, depth = 1 },
  ui.sprite "PictureBed" { sprite = "disc", color = palette.cloud, size = { PICTURE + 4, PICTURE + 4 }, pin = "Left",
    at = { PICTURE_X - 2, 0 }, depth = 2 },
  ui.texture "Picture" { material = ROUND, size = { PICTURE, PICTURE }, pin = "Left", at = { PICTURE_X, 0 },
    depth = 3 },
  ui.sprite "Competitor" { sprite = "icon_runner", size = { 14, 14 }, pin = "Left", at = { PICTURE_X + 22, -10 },
    depth = 4, active = false },
  ui.label "Name" { style = "text", fontSize = 14, text = "", size = { 110, 20 }, pin = "Left",
    at = { PICTURE_X + PICTURE + 8, 0 }, alignment = "Left", maxLines = 1, depth = 3 },
  ui.sprite "Medal" { sprite = "icon_gold_medal", size = { 16, 18 }, pin = "Left", at = { 160, 0 }, depth = 5,
    active = false },
  ui.sprite "Glow" { sprite = "icon_gold_medal_glow", size = { 32, 36 }, pin = "Left", at = { 152, 0 }, depth = 6,
    active = false },
  ui.sprite "Shadow" { sprite = "disc", size = { 20, 6 }, color = palette.fade(palette.midnight, 0.3), pin = "Left",
    at = { 178, -9 }, depth = 4, active = false },
  ui.sprite "Flag" { sprite = "Denmark", size = { 17, 12 }, pin = "Left", at = { 179, 0 }, depth = 5, active = false },
  ui.label "Score" { style = "heading", fontSize = 16, effect = "None", text = "0", size = { 72, 22 }, pin = "Right",
    at = { -10, 0 }, alignment = "Right", maxLines = 1, depth = 3 },
}
