-- A regular day of the daily word's streak: which day, a picture of what it pays and the amount, a tick once it is
-- collected, and a line to the next day. The day that is today stands out on a bright background.
local WIDTH, HEIGHT = 54, 112
local HEADING_MARGIN = 3

local function reward(name, sprite)
  return ui.sprite(name) { sprite = sprite, size = { 36, 36 }, at = { 0, 8 }, depth = 4, active = false }
end

return ui.box "RegularDay" { size = { WIDTH, HEIGHT }, layer = "2DGUI",
  RegularDayHelper {
    _dayLabel = ref("Day", Label), _rewardLabel = ref("Reward/Amount", Label), _checkMark = ref("Check", Sprite),
    _divider = ref("Divider", Sprite), _backgroundActive = ref("Today", Sprite),
    _rewardCoinIcon = ref("Reward/Coin", Sprite), _rewardLayout = ref("Reward", HorizontalLayout),
    _rewards = { ref "Pictures/Box1", ref "Pictures/Box2", ref "Pictures/Coins1", ref "Pictures/Coins2" },
  },
  ui.rounded "Today" { radius = 12, inset = 1, depth = 2, active = false },
  -- Clear of the cell's sides, so that the headings of two days never run into one, and of today's rounded corners.
  ui.label "Day" { style = "heading", fontSize = 13, text = "Day 1", size = { WIDTH - 2 * HEADING_MARGIN, 18 },
    pin = "Top", at = { 0, -6 }, maxLines = 1, depth = 5 },
  ui.box "Pictures" { size = { WIDTH, 50 },
    reward("Box1", "mission_reward_box"), reward("Box2", "mission_reward_box"),
    reward("Coins1", "coin_pack_4"), reward("Coins2", "coin_pack_4"),
  },
  ui.box "Reward" { size = { 54, 24 }, pin = "Bottom", at = { 0, 16 },
    HorizontalLayout { padding = 2, _snapToLabelContent = true },
    ui.sprite "Coin" { sprite = "coin", size = { 12, 12 }, depth = 5 },
    ui.label "Amount" { style = "number", fontSize = 11, text = "", size = { 40, 24 }, maxLines = 2, depth = 5 },
  },
  ui.sprite "Check" { sprite = "mission_progress_dot_completed", size = { 22, 22 }, pin = "Bottom", at = { 0, -4 },
    depth = 6, active = false },
  ui.sprite "Divider" { sprite = "solid", color = palette.fade(palette.storm, 0.35), size = { 2, 80 }, pin = "Right",
    at = { 1, 0 }, depth = 3 },
}
