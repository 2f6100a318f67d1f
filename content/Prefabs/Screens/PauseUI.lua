-- The screen over a paused run. From the top: today's word hunt (or the week's tournament, which takes its place once
-- the word is found), the current missions, and the home, settings and resume buttons. Everything hangs from
-- "Guide", which the screen moves clear of a cut-out.
local SIDE = 10
local TOP = 30  -- Under the menus' top bar, which stays over this screen.
local DAILY_HEIGHT = 58
local BUTTONS = 48
local MISSIONS_TOP = TOP + DAILY_HEIGHT + 4
local MISSIONS_BOTTOM = 10 + BUTTONS + 6
local MISSIONS_HEADER = 50  -- On a 480-high screen this leaves each mission cell 89 units, which its background needs.
-- A 3:4 screen, the squattest there is, is SQUAT_HEIGHT high, and the cards then fill it. Of every unit that a taller
-- screen adds, half goes to the missions' card and the other half to the three gaps, above the word hunt's card, between
-- the cards and above the buttons, in equal shares: a long phone neither stretches the mission cells apart nor leaves
-- one band of paper.
local SQUAT_HEIGHT = 480
local GAP_SHARE = 1 / 6
local SQUAT_GAP = math.floor(GAP_SHARE * SQUAT_HEIGHT + 0.5)
-- An edge that lies `from_top` units under the guide's top on a squat screen and moves down by `gaps` gaps' shares.
local function under_top(from_top, gaps)
  return { ref "..", 1 - gaps * GAP_SHARE, gaps * SQUAT_GAP - from_top }
end

-- Narrow enough to stay clear of the word hunt's timer, so that a long title shrinks instead.
local function heading(name, text, y)
  return ui.label(name) { style = "heading", text = text, size = { 148, 24 }, pin = "TopLeft", at = { 14, y },
    maxLines = 1, alignment = "Left", depth = 3 }
end
-- Narrow enough to leave the word hunt's prize room at the card's right.
local function subheading(name, text, y)
  return ui.label(name) { style = "note", text = text, size = { 108, 16 }, pin = "TopLeft", at = { 14, y },
    maxLines = 1, alignment = "Left", color = palette.peacock, depth = 3 }
end

-- The prize of today's word: one picture of four, an amount or a name, and a tick once it is found.
local reward = ui.box "Reward" { size = { 120, 28 }, pin = "BottomRight", at = { -4, 4 }, depth = 3,
  DailyChallengeRewardHelper {
    _rewardLayout = ref("Row", HorizontalLayout), _coinIcon = ref "Row/CoinIcon", _checkMark = ref "CheckMark",
    _rewardLabel = ref("Row/RewardLabel", Label),
    _mysteryBoxReward = ref "Row/Pictures/MysteryBox", _3BagsReward = ref "Row/Pictures/ThreeBags",
    _6BagsReward = ref "Row/Pictures/SixBags", _superMysteryBoxReward = ref "Row/Pictures/SuperMysteryBox",
  },
  ui.box "Row" { size = { 120, 28 }, HorizontalLayout { padding = 4, alignment = "Right" },
    ui.box "Pictures" { size = { 26, 26 },
      ui.sprite "MysteryBox" { sprite = "mission_reward_box", size = { 26, 26 }, depth = 4 },
      ui.sprite "ThreeBags" { sprite = "coin", size = { 22, 22 }, depth = 4, active = false },
      ui.sprite "SixBags" { sprite = "coin", size = { 26, 26 }, depth = 4, active = false },
      ui.sprite "SuperMysteryBox" { sprite = "mission_reward_box", color = palette.sun, size = { 26, 26 }, depth = 4,
        active = false },
    },
    ui.sprite "CoinIcon" { sprite = "coin", size = { 16, 16 }, depth = 4, active = false },
    -- Sized, so that a long prize name shrinks inside the card rather than spreading over the subtitle.
    ui.label "RewardLabel" { style = "text", fontSize = 14, text = "Mystery Box", size = { 70, 18 }, maxLines = 1,
      alignment = "Left", depth = 4 },
  },
  ui.sprite "CheckMark" { sprite = "sign_check", color = palette.grass, size = { 22, 22 }, pin = "Right",
    at = { 26, 0 }, depth = 5, active = false },
}

local daily = ui.card "DailyChallenge" { size = { 320 - 2 * SIDE, DAILY_HEIGHT }, top = under_top(TOP, 1),
  color = palette.cloud, depth = 2,
  heading("Title", "Word Hunt", -8),
  subheading("Subtitle", "COLLECT THE LETTERS", -31),
  ui.box "TimerSlot" { size = { 1, 1 }, pin = "TopRight", at = { -96, -15 } },
  reward,
}

-- The week's medals fan out from the guide, up to the left and down to the right, over the card's right third: the
-- texts keep to the left of them, the country's flag beside its name.
local MEDALS_AT = { 232, 16 }
local topRun = ui.card "TopRun" { size = { 320 - 2 * SIDE, DAILY_HEIGHT }, top = under_top(TOP, 1),
  color = palette.cloud, depth = 2, active = false,
  heading("Title", "Top Run", -8),
  ui.sprite "Flag" { sprite = "", size = { 20, 14 }, pin = "TopLeft", at = { 14, -32 }, depth = 3 },
  ui.label "Subtitle" { style = "note", text = "", size = { 82, 16 }, pin = "TopLeft", at = { 38, -31 }, maxLines = 1,
    alignment = "Left", color = palette.peacock, depth = 3 },
  -- Sized, so that the longer languages shrink before they reach the silver medal.
  ui.box "Info" { size = { 132, 16 }, pin = "TopLeft", at = { 124, -31 }, HorizontalLayout { padding = 6 },
    ui.label "Week" { style = "text", fontSize = 13, text = "", size = { 60, 16 }, maxLines = 1, alignment = "Left",
      depth = 3 },
    ui.label "DaysLeft" { style = "note", text = "", size = { 66, 16 }, maxLines = 1, alignment = "Left", depth = 3 },
  },
  ui.sprite "MedalGuide" { sprite = "", size = { 2, 2 }, pin = "BottomLeft", at = MEDALS_AT },
}

-- The cells draw on a panel of their own, over the missions' card, so that their parts keep their own depths.
local function cells(name)
  return object(name .. "Panel") {
    Panel { depth = 6, left = { ref "..", 0, 4 }, bottom = { ref "..", 0, 6 }, right = { ref "..", 1, -4 },
      top = { ref "..", 1, -MISSIONS_HEADER } },
    ui.box(name) { inset = 0, VerticalLayout { padding = 4, alignment = "Center" } },
  }
end

local missions = ui.card "Missions" { left = { ref "..", 0, SIDE }, right = { ref "..", 1, -SIDE },
  bottom = { ref "..", GAP_SHARE, MISSIONS_BOTTOM - SQUAT_GAP },
  top = under_top(MISSIONS_TOP, 2), color = palette.cloud, depth = 2,
  heading("Title", "Missions", -8),
  subheading("Subtitle", "Mission Set 1", -31),
  ui.box "ProgressSlot" { size = { 1, 1 }, pin = "TopRight", at = { -14, -24 } },
  cells "Cells0", cells "Cells1",
}

local function button(name, look, icon, text, width, x, on_click)
  return ui.button(name) { look = look, icon = icon, text = text, size = { width, BUTTONS }, pin = "Bottom",
    at = { x, 10 }, depth = 4, on_click = on_click }
end
local home = button("Home", "exit", "sign_home", "Home", 90, -105, call("PauseUI", "HomeButtonClicked"))
local settings = button("Settings", "tertiary", "sign_gear", "Settings", 100, -5)
settings { UIButtonChangeScreen { screenChangeType = "PushPopup", _popupName = "SettingsPopup" } }
local resume = button("Resume", "primary", "sign_resume", "Resume", 104, 102)
resume {
  UIButtonChangeScreen { screenChangeType = "PushScreen", _screenName = "IngameUI" },
  UIButtonOverlayOff { fillWithPrimeColor = ref "Face/Fill", _fillSprite = ref("Face/Fill", Sprite),
    _overlay = ref("Face/Overlay", Sprite) },
  ResumeButtonHelper { label = ref("Face/Label", Label) },
}

-- As wide as a phone's screen, and as high as the screen: wider screens keep it in the middle.
local guide = ui.box "Guide" { left = { ref "..", 0.5, -160 }, right = { ref "..", 0.5, 160 },
  bottom = { ref "..", 0, 0 }, top = { ref "..", 1, 0 }, daily, topRun, missions, home, settings, resume }

return object "PauseUI" { layer = "2DGUI", Panel { depth = 5 },
  PauseScreen {
    _guideWidget = ref("Guide", Widget),
    _dailyChallengeSection = ref "DailyChallenge",
    _dailyChallengeTitle = ref("DailyChallenge/Title", Label),
    _dailyChallengeSubtitle = ref("DailyChallenge/Subtitle", Label),
    _dailyTimerSlot = ref("DailyChallenge/TimerSlot", Transform),
    _dailyTimerPrefab = "Prefabs/Challenges/DailyTimer",
    _dailyChallengeRewardHelper = ref("DailyChallenge/Reward", DailyChallengeRewardHelper),
    _topRunSection = ref "TopRun",
    _topRunTitle = ref("TopRun/Title", Label),
    _topRunSubtitle = ref("TopRun/Subtitle", Label),
    _topRunWeekLabel = ref("TopRun/Info/Week", Label),
    _topRunDaysLeftLabel = ref("TopRun/Info/DaysLeft", Label),
    _countryFlag = ref("TopRun/Flag", Sprite),
    _topRunLayout = ref("TopRun/Info", HorizontalLayout),
    _medalGuide = ref("TopRun/MedalGuide", Sprite),
    -- The result's medals, diamond to bronze, made small: the screen turns them to face the player, as the result does.
    _medalPrefabs = { "Prefabs/Celebration/TopRunMedal1Small", "Prefabs/Celebration/TopRunMedal2Small",
      "Prefabs/Celebration/TopRunMedal3Small", "Prefabs/Celebration/TopRunMedal4Small" },
    _missionTitle = ref("Missions/Title", Label),
    _missionSubtitle = ref("Missions/Subtitle", Label),
    _missionSetProgressSlot = ref("Missions/ProgressSlot", Transform),
    _missionSetProgressPrefab = "Prefabs/Challenges/MissionSetProgress",
    _missionCellPrefab = "Prefabs/Challenges/MissionCell",
    _missionCellLayouts = { ref("Cells0Panel/Cells0", VerticalLayout), ref("Cells1Panel/Cells1", VerticalLayout) },
    _resumeButtonHelper = ref("Resume", ResumeButtonHelper),
    _homeButtonLabel = ref("Home/Face/Label", Label),
    _settingsButtonLabel = ref("Settings/Face/Label", Label),
    _resumeButtonLabel = ref("Resume/Face/Label", Label),
  },
  -- Takes the taps that miss the screen's controls. The notebook's paper behind it hides the world already.
  ui.box "Blocker" { inset = -2, touch = true },
  guide,
}
