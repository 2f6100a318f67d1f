-- The set's three dots and its reward, a star while the storyline lasts, in a row that ends at its right edge.
local DOT, GAP = 18, 4
local dots = {}
for index = 1, 3 do
  dots[index] = ui.sprite("Dot" .. index) { sprite = "mission_progress_dot", size = { DOT, DOT },
    at = { -26 - (3 - index) * (DOT + GAP) - DOT / 2, 0 }, depth = 4 }
end
return ui.box "MissionSetProgress" { layer = "2DGUI", size = { 3 * (DOT + GAP) + 26, 26 }, pivot = "Right",
  MissionSetProgress {
    _fillSprites = { ref("Dot1", Sprite), ref("Dot2", Sprite), ref("Dot3", Sprite) },
    -- Swells, squashes a little and settles.
    _progressCellScaleEffect = { keys = { { 0, 1, 0, 4 }, { 0.35, 1.45, 0, 0 }, { 0.7, 0.92, 0, 0 }, { 1, 1, 0, 0 } } },
    _bounceEffectDuration = 0.35,
    _starIcon = ref "Star",
    _mysteryBoxIcon = ref "MysteryBox",
  },
  dots,
  ui.sprite "Star" { sprite = "star", size = { 26, 26 }, at = { -13, 0 }, depth = 4 },
  ui.sprite "MysteryBox" { sprite = "mission_reward_box", size = { 26, 26 }, at = { -13, 0 }, depth = 4,
    active = false },
}
