-- The daily word hunt's page: the header with today's time left, the word with its found letters lit, the super
-- mystery box of the fifth day turning over its card, and the row of the streak's five days.
local WIDTH, HEIGHT, TOP = 300, 420, 80
local FINAL_W = 80
-- On a 3:4 screen, the squattest there is, the page is SQUAT_HEIGHT tall (the interface's 480 units less the challenges
-- screen's top bar and page buttons), and the card then reaches its bottom. Of every unit that a taller screen adds,
-- half goes to the card and the other half to the three gaps, under the header, between the word and the card and
-- under the card, in equal shares: a phone shows the card at about its 280 units, and a long phone neither stretches
-- it into an empty sheet nor leaves one band of paper under it.
local SQUAT_HEIGHT = 362
-- About a sixth, chosen so that a squat screen's gaps come to whole units.
local SQUAT_GAP = 60
local GAP_SHARE = SQUAT_GAP / SQUAT_HEIGHT
-- An edge that lies `from_top` units under the page's top on a squat screen and moves down by `gaps` gaps' shares.
local function under_top(from_top, gaps)
  return { ref "..", 1 - gaps * GAP_SHARE, gaps * SQUAT_GAP - from_top }
end
local CARD_BOTTOM = { ref "..", GAP_SHARE, -SQUAT_GAP }

local beams = {}
for index = 1, 4 do
  beams[index] = ui.sprite("Beam" .. index) { sprite = "rays", size = { 120, 120 }, turn = { 0, 0, index * 22 },
    depth = 2 }
end

return ui.box "DailyChallengePage" { size = { WIDTH, HEIGHT }, layer = "2DGUI",
  DailyChallengePage {
    topContainer = ref("Top", Widget),
    _topPrefab = "Prefabs/Challenges/PageTop", _iconPrefab = "Prefabs/Challenges/WordHuntIcon",
    _timerPrefab = "Prefabs/Challenges/DailyTimer", _rewardGuide = ref("Card/Box", Widget),
    _superMysteryBoxPrefab = "Prefabs/Challenges/Prizes/SuperMysteryBox",
    _dayParent = ref("Card/Days", HorizontalLayout), _dayPrefab = "Prefabs/Challenges/RegularDay",
    _finalDay = ref("Card/Final", FinalDayHelper),
  },
  ui.box "Top" { size = { WIDTH, TOP }, pin = "Top" },
  ui.box "Word" { size = { WIDTH, 40 }, top = under_top(TOP + 4, 1),
    ui.label "Shadow" { style = "title", fontSize = 30, text = "", size = { 280, 36 }, at = { 1, -2 }, maxLines = 1,
      markup = true, depth = 3 },
    ui.label "Letters" { style = "title", fontSize = 30, text = "", size = { 280, 36 }, maxLines = 1, markup = true,
      depth = 4,
      DailyChallengeColorChanger { shadowLabel = ref("Word/Shadow", Label) } },
  },
  -- The card's bottom follows the page, which the challenges screen makes as tall as the room between the top bar and
  -- the page buttons.
  ui.card "Card" { size = { WIDTH, 280 }, top = under_top(TOP + 50, 2), bottom = CARD_BOTTOM,
    color = palette.cloud,
    ui.box "Box" { size = { 150, 120 }, pin = "Top", at = { 0, -10 }, bottom = { ref "Days", 1, 4 } },
    ui.box "Days" { size = { WIDTH - FINAL_W - 8, 112 }, pin = "BottomLeft", at = { 4, 10 },
      HorizontalLayout { padding = 0 } },
    ui.box "Final" { size = { FINAL_W, 112 }, pin = "BottomRight", at = { -4, 10 },
      FinalDayHelper {
        _dayLabel = ref("Card/Final/Day", Label), _rewardLabel = ref("Card/Final/Reward", Label),
        _checkMark = ref("Card/Final/Check", Sprite), _background = ref("Card/Final/Background", Sprite),
        _beams = { ref("Card/Final/Beams/Beam1", Sprite), ref("Card/Final/Beams/Beam2", Sprite),
          ref("Card/Final/Beams/Beam3", Sprite), ref("Card/Final/Beams/Beam4", Sprite) },
        _glow = ref("Card/Final/Glow", Sprite),
        _activeLabelColor = palette.white, _activeLabelShadowColor = palette.verdun,
        _inactiveLabelColor = palette.mahogany, _inactiveLabelShadowColor = palette.glow,
      },
      ui.rounded "Background" { radius = 12, inset = 0, color = palette.yolk, depth = 2 },
      ui.box "Beams" { size = { 80, 80 }, at = { 0, 8 }, beams },
      ui.sprite "Glow" { sprite = "glow", size = { 70, 70 }, at = { 0, 8 }, depth = 3 },
      ui.sprite "Box" { sprite = "icon_bigSuperMysteryBox", size = { 44, 44 }, at = { 0, 8 }, depth = 4 },
      ui.label "Day" { style = "heading", fontSize = 13, text = "Day 5", size = { 76, 18 }, pin = "Top",
        at = { 0, -6 }, maxLines = 1, depth = 5 },
      ui.label "Reward" { style = "heading", fontSize = 10, text = "", size = { 76, 24 }, pin = "Bottom",
        at = { 0, 10 }, maxLines = 2, balanced = true, depth = 5 },
      ui.sprite "Check" { sprite = "mission_progress_dot_completed", size = { 40, 40 }, pin = "Bottom",
        at = { 0, -10 }, depth = 6, active = false },
    },
  },
}
