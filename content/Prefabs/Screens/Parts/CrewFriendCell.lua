-- A row of the helper crew: the friend's picture and name, and their coin pouch, which shows how many of the friend's
-- games are still to come before it can be collected, or the button that collects it. Beside the pouch, a friend who
-- has not been poked for a day can be poked. A drag on the row scrolls the list, unless the list is locked.
local W, H = 256, 52
local PICTURE = 34
local face = "Interface/PlaceholderPicture"
local ROUND = "Materials/RoundPicture"

return ui.box "CrewFriendCell" { size = { W, H }, layer = "2DGUI", touch = true,
  FriendHelperCrew {
    _collectButton = ref "Collect", _collectButtonLabel = ref("Collect/Face/Label", Label), _progress = ref "Progress",
    _friendName = ref("Name", Label), _friendPicture = ref("Picture", TextureWidget),
    _friendBackground = ref("Background", Sprite), _pokeHelper = ref("Poke", FriendCrewPokeHelper),
    _dummyImage = face, _dummyFriendImage = face, _coinpouchSprite = ref("Progress/Pouch", Sprite),
    COLLECT_POSITION = { 70, 0, 0 },
  },
  ui.rounded "Background" { radius = 10, color = palette.pigeon, inset = { 0, 2, 0, 2 }, depth = 1 },
  ui.sprite "PictureBed" { sprite = "disc", color = palette.cloud, size = { PICTURE + 4, PICTURE + 4 }, pin = "Left",
    at = { 6, 0 }, depth = 2 },
  ui.texture "Picture" { texture = face, material = ROUND, size = { PICTURE, PICTURE }, pin = "Left", at = { 8, 0 },
    depth = 3 },
  ui.label "Name" { style = "text", fontSize = 15, text = "", size = { 84, 22 }, pin = "Left", at = { PICTURE + 16, 0 },
    alignment = "Left", maxLines = 1, depth = 3 },
  ui.box "Progress" { size = { 110, H - 8 }, pin = "Right", at = { -6, 0 },
    FriendProgressHelper { label = ref("Label", Label), slider = ref("Bar", Slider), coinPouch = ref("Pouch", Sprite) },
    ui.progress "Bar" { size = { 74, 16 }, pin = "Left", at = { 0, -8 }, color = palette.sun, depth = 3 },
    ui.label "Label" { style = "note", fontSize = 12, text = "0/25 runs", size = { 74, 16 }, pin = "Left", at = { 0, 9 },
      maxLines = 1, depth = 3 },
    ui.sprite "Pouch" { sprite = "coin_pouch", size = { 32, 32 }, pin = "Right", at = { 0, 0 }, depth = 4 },
  },
  ui.button "Collect" { look = "primary", text = "Collect", size = { 96, 36 }, depth = 3, active = false,
    on_click = call(ref("CrewFriendCell", FriendHelperCrew), "CollectReward") },
  ui.button "Poke" { look = "tertiary", icon = "sign_arrow", size = { 30, 30 }, pin = "Right", at = { -120, 0 },
    depth = 3, active = false,
    FriendCrewPokeHelper { _pokeButtonContainer = ref "Poke", _pokeCollider = ref("Poke", BoxCollider) },
  },
}
