-- One mission: a header with its description, and under it the progress bar beside the skip offer, or the completed
-- look. The cell sets the heights of the background and the header; both hang from the cell's top edge. Authored as
-- an open mission: the cell hides what a completed one does not show.
local WIDTH = 288
local HEADER = 50
local ROW = 32  -- The progress and the skip buttons, under the header.

local header = ui.rounded "Header" { radius = 10, color = palette.fade(palette.white, 0.92), size = { WIDTH - 8, HEADER },
  pivot = "Top", at = { 0, -4 }, depth = 2,
  -- Its numbers are gold, which reads on the white only inside a dark edge. The words are white in the same edge:
  -- dark letters would melt into it.
  ui.label "Description" { text = "Jump over 10 trains", maxLines = 2, markup = true, inset = { 10, 3, 36, 3 },
    alignment = "Left", depth = 3, color = palette.white, spacing = { 0, 3 }, effect = "Outline",
    effectColor = palette.midnight, effectDistance = { 1, 2 } },
  -- Stands in for the progress number when the cell is too low for its background.
  ui.sprite "ProgressComplete" { sprite = "sign_check", color = palette.grass, size = { 24, 24 }, pin = "Right",
    at = { -8, 0 }, depth = 3, active = false },
}

local progress = ui.progress "ProgressBar" { size = { 150, 20 }, value = 0.5, text = "5", color = palette.lime,
  pin = "Left", at = { 12, 0 }, depth = 3,
  ui.sprite "Flash" { sprite = "glow", color = palette.fade(palette.white, 1), size = { 44, 44 }, depth = 6,
    active = false },
}

local coinSkip = ui.button "SkipForCoins" { look = "secondary", size = { 108, ROW }, pin = "Right", at = { -10, 0 },
  depth = 3, on_click = call("MissionCell", "OnBuyClicked"),
  -- "Skip" stands a little under the face's top edge, and clear above the price.
  ui.box "Offer" { size = { 96, ROW - 6 }, at = { 0, 1 }, depth = 5,
    ui.label "SkipText" { style = "button", fontSize = 10, text = "Skip", size = { 90, 11 }, pin = "Top",
      at = { 0, -1 }, effectColor = palette.mahogany, depth = 6 },
    ui.sprite "Coin" { sprite = "coin", size = { 14, 14 }, pin = "BottomLeft", at = { 14, 0 }, depth = 6 },
    ui.label "Price" { style = "button", fontSize = 14, text = "1500", size = { 58, 14 }, pin = "BottomRight",
      at = { -10, 0 }, effectColor = palette.mahogany, depth = 6 },
  },
}

local videoSkip = ui.button "SkipForVideo" { look = "special", size = { 108, ROW }, pin = "Right", at = { -10, 0 },
  depth = 3, active = false, on_click = call("MissionCell", "OnSkipWithVideoClicked"),
  ui.box "TVContainer" { size = { 24, 24 }, pin = "Left", at = { 10, 2 }, depth = 6 },
  ui.label "VideoLabel" { style = "button", fontSize = 15, text = "Free!", size = { 64, 18 }, pin = "Right",
    at = { -8, 2 }, effectColor = palette.darker(palette.plum, 0.5), depth = 6 },
}

local inProgress = ui.box "InProgress" { size = { WIDTH, ROW },
  progress, coinSkip, videoSkip }

local glows = {}
for index, x in ipairs { -52, 52 } do
  glows[index] = ui.sprite("Glow" .. index) { sprite = "glow", color = palette.fade(palette.sun, 1), size = { 46, 30 },
    at = { x, 0 }, depth = 3, active = false }
end
local completed = ui.box "Completed" { size = { WIDTH, ROW },
  glows,
  ui.box "Row" { size = { 10, ROW }, HorizontalLayout { padding = 6 },
    ui.label "CompletedLabel" { style = "button", fontSize = 18, text = "Completed", effectColor = palette.avocado,
      depth = 4, active = false },
    ui.sprite "Checkmark" { sprite = "sign_check", size = { 26, 26 }, depth = 4, active = false },
  },
}

return ui.box "MissionCell" { size = { WIDTH, 1 }, layer = "2DGUI",
  MissionCell {
    _hideWhenPopupsActive = { ref "InProgress/SkipForVideo/TVContainer" },
    _headerSprite = ref("Header", Sprite),
    _missionText = ref("Header/Description", Label),
    _missionSkipText = ref("SkipForCoins/Offer/SkipText", Label),
    _skipCost = ref("SkipForCoins/Offer/Price", Label),
    _videoLabel = ref("SkipForVideo/VideoLabel", Label),
    _missionProgress = ref("ProgressBar/Label", Label),
    _progressSlider = ref("ProgressBar", Slider),
    _progressComplete = ref "Header/ProgressComplete",
    _progressFlashSprite = ref("ProgressBar/Flash", Sprite),
    _completedLabel = ref("Completed/Row/CompletedLabel", Label),
    _checkmarkSprite = ref("Completed/Row/Checkmark", Sprite),
    _completedGlows = { ref("Completed/Glow1", Sprite), ref("Completed/Glow2", Sprite) },
    _skipWithKeysButton = ref "InProgress/SkipForCoins",
    _skipWithVideoButton = ref "InProgress/SkipForVideo",
    _backgroundSprite = ref("Background", Sprite),
    _inProgressDisplay = ref "InProgress",
    _completedDisplay = ref "Completed/Row",
    _animatedTVIconPrefab = "Prefabs/Challenges/AnimatedTVIcon",
    _animatedTVIconContainer = ref("SkipForVideo/TVContainer", Widget),
  },
  ui.card "Background" { size = { WIDTH, 100 }, pivot = "Top", color = palette.pigeon },
  header,
  -- The room under the header, which grows with the background that the cell sizes; the row stays in its middle.
  ui.box "Lower" { left = { ref "Background", 0, 0 }, right = { ref "Background", 1, 0 },
    bottom = { ref "Background", 0, 3 }, top = { ref "Background", 1, -HEADER - 4 }, inProgress, completed },
}
