-- An award whose every tier is done: its diamond item, the title and the goal, on a green band.
local W, H = 300, 64
local MAIN = 40
local TEXT_LEFT = MAIN + 16

local goals = ui.box "Goals" { size = { 180, 26 }, pin = "TopLeft", at = { TEXT_LEFT, -30 }, depth = 3 }
for index = 1, 4 do
  goals { awards.item("Goal" .. index) { size = { 24, 24 }, pin = "Left", at = { (index - 1) * 28, 0 } } }
end
goals { ui.sprite "MysteryBox" { sprite = "icon_small_mysteryBox", size = { 20, 20 }, pin = "Left", at = { 116, 0 } } }

return ui.box "AwardFinishedCell" { size = { W, H }, layer = "2DGUI", touch = true,
  AwardFinishedCellHelper {
    _missionTitle = ref("Title", Label), _missionTextDescription = ref("Description", Label),
    _missionIconsDescriptionParent = ref "Goals", _cellBackground = ref("Background", Sprite),
    _mainGoalElementsHelper = ref("Main", AwardCollectibleHelper), _mainGoalIcon = ref("Main/Icon", Sprite),
    _mysteryBoxIcon = ref("MysteryBox", Sprite),
    _goalIcons = { ref("Goal1", AwardCollectibleHelper), ref("Goal2", AwardCollectibleHelper),
      ref("Goal3", AwardCollectibleHelper), ref("Goal4", AwardCollectibleHelper) },
  },
  ui.rounded "Background" { radius = 12, color = palette.pigeon, inset = { 0, 3, 0, 3 }, depth = 1 },
  awards.item "Main" { size = { MAIN, MAIN }, own_icon = true, pin = "Left", at = { 10, 0 }, depth = 3 },
  ui.label "Title" { style = "heading", fontSize = 15, text = "", size = { 220, 20 }, pin = "TopLeft",
    at = { TEXT_LEFT, -8 }, alignment = "Left", maxLines = 1, depth = 3 },
  ui.label "Description" { style = "text", fontSize = 12, text = "", size = { 220, 28 }, pin = "TopLeft",
    at = { TEXT_LEFT, -28 }, alignment = "Left", maxLines = 2, depth = 3 },
  goals,
}
