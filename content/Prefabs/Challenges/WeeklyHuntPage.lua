-- The weekly hunt's page: the header with the time left in the running period, a tab for each period, and under the
-- tabs the chosen period's goal and progress above its prize, which turns in 3D on a striped card.
local WIDTH, HEIGHT, TOP = 300, 420, 80
local TAB_W, TAB_H = 96, 46
-- On a 3:4 screen, the squattest there is, the page is SQUAT_HEIGHT tall (the interface's 480 units less the challenges
-- screen's top bar and page buttons), and the prize's card then reaches its bottom. Of every unit that a taller screen
-- adds, half goes to the card and half stays as paper under it: a phone shows the card at about its 190 units, and a
-- long phone does not stretch it into an empty sheet.
local SQUAT_HEIGHT = 362
local BACKING = palette.fade(palette.midnight, 0.6) -- Behind the light texts of the chosen week.
local PRIZE_BOTTOM = { ref "..", 0.5, -SQUAT_HEIGHT // 2 }
local PRIZE_AIR = 6 -- Units between the prize and the texts above and below it.

local function tab(index)
  local name = "Tab" .. index
  local path = "Tabs/" .. name .. "/"
  return ui.box(name) { size = { TAB_W, TAB_H }, pin = "TopLeft", at = { 4 + (index - 1) * (TAB_W + 2), 0 },
    touch = true,
    WeekCell {
      _cellBG = ref(path .. "Background", Sprite), _dottedLine = ref(path .. "Dots", Sprite),
      _weekLabel = ref(path .. "Week", Label), _statusLabel = ref(path .. "Status", Label),
      _collider = ref(path:sub(1, -2), BoxCollider),
      _inactiveBottomAnchorOffset = 3, _activeBottomAnchorOffset = -14,
    },
    Button { onClick = { call(ref(path:sub(1, -2), WeekCell), "OnClicked") } },
    ui.rounded "Background" { radius = 10, inset = { 0, 3, 0, 0 }, depth = 2 },
    ui.label "Week" { style = "heading", fontSize = 14, text = "Week", size = { TAB_W - 8, 18 }, pin = "Top",
      at = { 0, -5 }, maxLines = 1, depth = 4 },
    -- The page colours the status near-white, which the chosen week's pale blue would swallow: it stands on a dark
    -- pill as wide as the text, which the tab's colour shows through.
    ui.label "Status" { style = "light", fontSize = 11, text = "", pin = "Top", at = { 0, -25 }, maxLines = 1,
      depth = 4, ui.rounded "Back" { radius = 7, color = BACKING, inset = { -6, -1, -6, -1 }, depth = 3 } },
    ui.sprite "Dots" { sprite = "solid", size = { TAB_W - 20, 2 }, pin = "Bottom", at = { 0, -8 }, depth = 5,
      active = false },
  }
end

local beams = {}
for index = 1, 3 do
  beams[index] = ui.sprite("Beam" .. index) { sprite = "rays", size = { 230, 230 }, turn = { 0, 0, index * 30 },
    depth = 3 }
end

return ui.box "WeeklyHuntPage" { size = { WIDTH, HEIGHT }, layer = "2DGUI",
  WeeklyHuntPage {
    topContainer = ref("Top", Widget),
    _weekCellTabs = { ref("Tabs/Tab1", WeekCell), ref("Tabs/Tab2", WeekCell), ref("Tabs/Tab3", WeekCell) },
    _topPrefab = "Prefabs/Challenges/PageTop", _weeklyHuntIconPrefab = "Prefabs/Challenges/HuntTokenIcon",
    _timerPrefab = "Prefabs/Challenges/DailyTimer", _questionmarkReward = "Prefabs/Challenges/Prizes/QuestionMark",
    _activeWeekGoalLabel = ref("Week/Goal", Label), _rewardHeader = ref("Prize/Header", Label),
    _prizeLabel = ref("Prize/Name", Label), _activeWeekBgElement = ref("Week/Background", Sprite),
    _rewardBgElement = ref("Prize/Background", Sprite),
    _completedSprite = ref("Week/Completed", Sprite), _missedUiSprite = ref("Week/Missed", Sprite),
    _activeProgressSlider = ref("Week/Progress", Slider), _activeProgressBg = ref("Week/Progress/Bed", Sprite),
    _activeProgressFg = ref("Week/Progress/Fill", Sprite), _activeProgressText = ref("Week/Progress/Label", Label),
    _rewardObjectGuide = ref("Prize/Model", Widget),
    _beams = { ref("Prize/Beams/Beam1", Sprite), ref("Prize/Beams/Beam2", Sprite), ref("Prize/Beams/Beam3", Sprite) },
    _glow = ref("Prize/Glow", Sprite),
    _presentPrefabBlue = "Prefabs/Challenges/Prizes/PresentBlue",
    _presentPrefabGreen = "Prefabs/Challenges/Prizes/PresentGreen",
    _presentPrefabRed = "Prefabs/Challenges/Prizes/PresentRed",
  },
  ui.box "Top" { size = { WIDTH, TOP }, pin = "Top" },
  ui.box "Tabs" { size = { WIDTH, TAB_H }, pin = "Top", at = { 0, -TOP - 2 }, tab(1), tab(2), tab(3) },
  ui.box "Week" { size = { WIDTH, 74 }, pin = "Top", at = { 0, -TOP - TAB_H - 2 },
    ui.rounded "Background" { radius = 14, inset = 0, depth = -1 },
    -- Pale yellow with a mid-blue edge, on a pale blue box: on a dark pill of its own, like the tabs' status.
    ui.label "Goal" { style = "heading", fontSize = 16, text = "", pin = "Top", at = { 0, -10 }, maxLines = 1,
      effect = "Outline", depth = 4,
      ui.rounded "Back" { radius = 11, color = BACKING, inset = { -10, -2, -10, -2 }, depth = 3 } },
    ui.progress "Progress" { size = { 220, 22 }, pin = "Bottom", at = { 0, 12 }, text = "0 / 0", depth = 4 },
    ui.sprite "Completed" { sprite = "mission_progress_dot_completed", size = { 40, 40 }, pin = "Right",
      at = { -8, -10 }, depth = 6, active = false },
    ui.sprite "Missed" { sprite = "sign_cross", color = palette.ruby, size = { 40, 40 }, pin = "Right",
      at = { -8, -10 }, depth = 6, active = false },
  },
  -- The card's bottom follows the page, which the challenges screen makes as tall as the room between the top bar and
  -- the page buttons.
  ui.box "Prize" { size = { WIDTH, 190 }, pin = "Top", at = { 0, -TOP - TAB_H - 82 }, bottom = PRIZE_BOTTOM,
    ui.rounded "Background" { radius = 16, inset = 0, depth = 1 },
    ui.box "Beams" { size = { 1, 1 }, at = { 0, -10 }, beams },
    ui.sprite "Glow" { sprite = "glow", size = { 150, 150 }, at = { 0, -10 }, depth = 4 },
    ui.label "Header" { style = "title", fontSize = 20, text = "", size = { 260, 26 }, pin = "Top", at = { 0, -8 },
      maxLines = 1, depth = 6 },
    -- The room between the heading and the prize's name: the page stands the prize in it, and shrinks a prize that is
    -- taller than the room on a squat screen.
    ui.box "Model" { size = { 110, 110 },
      top = { ref "Header", 0, -PRIZE_AIR }, bottom = { ref "Name", 1, PRIZE_AIR } },
    ui.label "Name" { style = "heading", fontSize = 16, text = "", size = { 260, 22 }, pin = "Bottom",
      at = { 0, 10 }, maxLines = 1, effect = "Outline", depth = 6 },
  },
}
