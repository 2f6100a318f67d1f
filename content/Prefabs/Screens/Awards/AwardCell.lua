-- An open award: its main item on the left, the title, the goal as a sentence or as up to four item icons, and the
-- tier markers. Below, the expanded part: the progress bar or the collect button, and the reward in keys. An award
-- that needs the social network shows its lock and the log-in button in place of the reward.
local W, H = 300, 112
local MAIN = 48
local TEXT_LEFT = MAIN + 16
local TIER_COLORS = { palette.lighter(palette.sun, -0.3), palette.cloud, palette.sun, palette.smurf }
local TIERS = { "Bronze", "Silver", "Gold", "Diamond" }

local markers = ui.box "Tiers" { size = { 76, 14 }, pin = "TopRight", at = { -10, -10 }, depth = 3 }
for index, tier in ipairs(TIERS) do
  markers { awards.marker(tier) { color = TIER_COLORS[index], pin = "Left", at = { (index - 1) * 19, 0 } } }
end
markers { ui.sprite "TierFlash" { sprite = "glint", color = palette.fade(palette.white, 0), size = { 22, 22 },
  depth = 6 } }

local goals = ui.box "Goals" { size = { 180, 30 }, pin = "TopLeft", at = { TEXT_LEFT, -34 }, depth = 3 }
for index = 1, 4 do
  goals { awards.item("Goal" .. index) { size = { 28, 28 }, pin = "Left", at = { (index - 1) * 32, 0 } } }
end
goals { ui.sprite "MysteryBoxArrow" { sprite = "button", color = palette.ocean, size = { 34, 24 }, pin = "Left",
  at = { 132, 0 }, depth = 2,
  ui.sprite "MysteryBox" { sprite = "icon_small_mysteryBox", size = { 20, 20 }, depth = 3 } } }

-- A ready award's item leans to and fro, to catch the eye.
local WIGGLE = motion.clip("Wiggle", { frames = 48, wrap = "Loop" }, {
  motion.turn("", { { 0, 0 }, { 30, 0 }, { 34, { 0, 0, 8 } }, { 40, { 0, 0, -6 } }, { 44, { 0, 0, 3 } }, { 48, 0 } }),
})

local function field(path, kind)
  return ref(path, kind)
end

return ui.box "AwardCell" { size = { W, H }, layer = "2DGUI", touch = true,
  AwardCellHelper {
    _mainGoalElementsHelper = field("Main", AwardCollectibleHelper),
    _mainGoalIcon = field("Main/Icon", Sprite),
    _goalIcons = { field("Goal1", AwardCollectibleHelper), field("Goal2", AwardCollectibleHelper),
      field("Goal3", AwardCollectibleHelper), field("Goal4", AwardCollectibleHelper) },
    _tierIconHelpers = { field("Bronze", AwardTierHelper), field("Silver", AwardTierHelper),
      field("Gold", AwardTierHelper), field("Diamond", AwardTierHelper) },
    _notTieredParent = field("Single", AwardTierHelper), _tierIconsParent = ref "Tiers",
    _tierEffectSprite = field("Tiers/TierFlash", Sprite), _noTierEffectSprite = field("SingleFlash", Sprite),
    _expandedParent = ref "Expanded", _title = field("Title", Label), _description = field("Description", Label),
    _goalIconsParent = ref "Goals", _cellBackground = field("Background", Sprite),
    _progressBarParent = ref "Progress", _progressBar = field("Progress/Bar", Slider),
    _progressBarFill = ref "Progress/Bar/Fill", _progressText = field("Progress/Amount", Label),
    _previewCompletedLabel = field("PreviewCompleted", Label),
    _rewardParent = ref "Reward", _rewardLayout = field("Reward/Row", HorizontalLayout),
    _rewardAmount = field("Reward/Row/Amount", Label), _rewardBigBackground = field("Reward/Bed", Sprite),
    _progressIconsBackground = field("Progress/Bed", Sprite),
    _collectButton = ref "Collect", _collectButtonLabel = field("Collect/Face/Label", Label),
    _sticker = field("Sticker", Sprite), _newStickerIcon = ref "Sticker/New", _collectStickerIcon = ref "Sticker/Ready",
    _socialLock = ref "SocialLock",
    _loginButton = ref "LogIn", _loginButtonFill = field("LogIn/Face/Fill", Sprite),
    _loginContents = ref "LogIn/Face/Normal", _loginLabel = field("LogIn/Face/Normal/Label", Label),
    _loginLayout = field("LogIn/Face/Normal", HorizontalLayout),
    _connectingContents = ref "LogIn/Face/Connecting", _connectingLabel = field("LogIn/Face/Connecting/Label", Label),
    _connectingLayout = field("LogIn/Face/Connecting", HorizontalLayout),
    _mysteryBoxIcon = field("MysteryBox", Sprite), _mysteryBoxArrowBackground = field("MysteryBoxArrow", Sprite),
    _wiggleAnimation = field("Main", ClipPlayer),
  },
  ui.rounded "Background" { radius = 12, color = palette.pigeon, inset = { 0, 3, 0, 3 }, depth = 1 },
  awards.item "Main" { size = { MAIN, MAIN }, own_icon = true, pin = "TopLeft", at = { 10, -12 }, depth = 3,
    ClipPlayer { clips = { WIGGLE }, defaultClip = WIGGLE, playsWhenEnabled = false } },
  -- The flashes are moved onto the marker whose tier was just collected, so they have no anchors of their own.
  ui.sprite "SingleFlash" { sprite = "glint", color = palette.fade(palette.white, 0), size = { 22, 22 }, depth = 6 },
  awards.marker "Single" { color = palette.sun, pin = "TopRight", at = { -12, -10 }, depth = 3 },
  markers,
  ui.label "Title" { style = "heading", fontSize = 16, text = "", size = { 150, 20 }, pin = "TopLeft",
    at = { TEXT_LEFT, -8 }, alignment = "Left", maxLines = 1, depth = 3 },
  ui.label "Description" { style = "text", fontSize = 12, text = "", size = { 226, 30 }, pin = "TopLeft",
    at = { TEXT_LEFT, -29 }, alignment = "Left", maxLines = 2, balanced = true, depth = 3 },
  goals,
  ui.sprite "Sticker" { sprite = "button", color = palette.sun, size = { 26, 18 }, pin = "TopLeft", at = { 2, -2 },
    depth = 7, active = false,
    ui.label "New" { style = "note", fontSize = 10, text = "NEW", inset = 0, maxLines = 1, depth = 8 },
    ui.sprite "Ready" { sprite = "sign_check", size = { 12, 12 }, depth = 8, active = false },
  },
  ui.box "SocialLock" { size = { 22, 22 }, pin = "BottomLeft", at = { 22, 10 }, depth = 4, active = false,
    ui.sprite "Icon" { sprite = "icon_lock", inset = 0 } },
  ui.box "Expanded" { size = { W - TEXT_LEFT - 10, 40 }, pin = "BottomLeft", at = { TEXT_LEFT, 8 }, depth = 3,
    ui.box "Progress" { size = { 140, 34 }, pin = "Left", at = { 0, 0 },
      ui.sprite "Bed" { sprite = "button", color = palette.ocean, inset = 0, depth = 2 },
      ui.progress "Bar" { size = { 126, 14 }, pin = "Top", at = { 0, -3 }, color = palette.lime,
        edit "Rim" { edit(Sprite { depth = 3 }) }, edit "Bed" { edit(Sprite { depth = 4 }) },
        edit "Fill" { edit(Sprite { depth = 5 }) } },
      ui.label "Amount" { style = "light", fontSize = 11, text = "", size = { 126, 14 }, pin = "Bottom", at = { 0, 2 },
        maxLines = 1, depth = 6 },
    },
    ui.label "PreviewCompleted" { style = "heading", fontSize = 15, text = "", size = { 150, 30 }, pin = "Left",
      alignment = "Left", maxLines = 1, depth = 3, active = false },
    ui.button "Collect" { look = "primary", text = "Collect", size = { 110, 36 }, pin = "Left", active = false,
      on_click = call(ref("AwardCell", AwardCellHelper), "CollectRewardClicked"),
      store.raised_face(3), edit "Face/Label" { edit(Label { depth = 6 }) } },
    ui.button "LogIn" { look = "primary", size = { 150, 36 }, pin = "Left", active = false,
      on_click = call(ref("AwardCell", AwardCellHelper), "FacebookLoginClicked"),
      store.raised_face(3),
      edit "Face" {
        ui.box "Normal" { inset = 0, depth = 6, HorizontalLayout { padding = 4 },
          ui.label "Label" { style = "button", fontSize = 13, text = "", size = { 136, 30 }, maxLines = 1, depth = 6 } },
        ui.box "Connecting" { inset = 0, depth = 6, active = false, HorizontalLayout { padding = 4 },
          ui.label "Label" { style = "button", fontSize = 13, text = "", size = { 136, 30 }, maxLines = 1, depth = 6 } },
      },
    },
    ui.box "Reward" { size = { 74, 34 }, pin = "Right", at = { 0, 0 },
      ui.sprite "Bed" { sprite = "button", color = palette.midnight, inset = 0, depth = 2 },
      ui.box "Row" { inset = 0, depth = 3, HorizontalLayout { padding = 3 },
        ui.label "Amount" { style = "light", fontSize = 16, text = "", size = { 34, 24 }, maxLines = 1, depth = 3 },
        ui.sprite "Key" { sprite = "icon_key", size = { 20, 20 }, depth = 3 },
      },
    },
  },
}
