-- One item of the welcome-back popup: a card with the item's picture, the offer sticker ("x4") for the bonus video,
-- and under it one of two answers, a green button that takes it for free or a video button. Across both lies the
-- "Get 1000" row, with a small television in front while a video is asked for.
local WIDTH, HEIGHT = 126, 150
local ACTION = { WIDTH - 8, 36 }
-- The shared video button is 200 wide; this one fits the card.
local VIDEO_SCALE = ACTION[1] / 200

local function icon(itemType, upgradeType, height, y, turn)
  return ItemIconSetup { _itemType = itemType, _upgradeType = upgradeType, _iconHeight = height, _iconYPosition = y,
    _iconRotation = turn or { 0, 0, 0 } }
end

local video = use "Prefabs/Popups/Parts/RewardForVideoButton" { at = { 0, 0 }, scale = { VIDEO_SCALE, VIDEO_SCALE, 1 },
  active = false,
  -- The row above carries the card's own television, so the button's, and the lip under it, stay away.
  edit "Tv" { active = false },
  edit "Fills/SecondFill" { active = false },
  edit "Fills/SecondFillHighlight" { active = false },
}

return ui.box "WelcomeBackRewardItemButton" { size = { WIDTH, HEIGHT }, layer = "2DGUI",
  WelcomeBackRewardItemButton { _rewardForVideoButton = video:get(RewardForVideoButton), _itemButtonColliderGo = ref "Tap",
    _stickerGo = ref "Sticker", _watchAdIconGo = ref "Row/WatchAd", _getLabel = ref("Row/Get", Label),
    _amountLabel = ref("Row/Amount", Label), _stickerLabel = ref("Sticker/Label", Label),
    _itemIconSprite = ref("Icon", Sprite), _horizontalLayout = ref("Row", HorizontalLayout),
    _welcomeBackRewardButtonManager = ref("Tap", WelcomeBackRewardButtonManager),
    _itemIconSetups = {
      icon("coins", nil, 62, 20),
      icon("keys", nil, 60, 20, { 0, 0, -15 }),
      icon("powerup", "hoverboard", 58, 20),
      -- The rocket is slender: as tall as the others, it looked the smallest of them.
      icon("powerup", "headstart2000", 76, 18),
      icon("powerup", "scorebooster", 60, 20),
    } },
  ui.rounded "CardDrop" { radius = 14, color = palette.fade(palette.stroking, 0.35), size = { WIDTH, HEIGHT }, at = { 0, -3 } },
  ui.rounded "Card" { radius = 14, gradient = { palette.white, palette.chrome }, size = { WIDTH, HEIGHT } },
  ui.sprite "Glow" { sprite = "glow", color = palette.fade(palette.sun, 0.5), size = { 96, 96 }, at = { 0, 20 } },
  ui.sprite "Icon" { sprite = "icon_key", size = { 60, 60 }, at = { 0, 20 } },
  -- The offer's sticker stands inside the card's corner, on the white: over the corner it lay across the card's edge.
  ui.rounded "Sticker" { radius = 10, color = palette.ruby, size = { 44, 26 }, pin = "TopRight", at = { -5, -8 },
    turn = { 0, 0, -12 }, active = false,
    ui.label "Label" { style = "number", fontSize = 16, text = "x4", size = { 40, 20 }, maxLines = 1 },
  },
  ui.box "Action" { size = ACTION, pin = "Bottom", at = { 0, 6 },
    ui.sprite "Tap" { sprite = "button", color = palette.grass, borderScale = 0.9, inset = 0, touch = true,
      WelcomeBackRewardButtonManager { _buttonFill = ref("Tap", Sprite), _buttonHighlightFill = ref("Tap/Light", Sprite) },
      ui.sprite "Light" { sprite = "button_light", color = palette.fade(palette.white, 0.35), borderScale = 0.9,
        inset = 0 },
    },
    video,
  },
  ui.box "Row" { size = { 1, 1 }, pin = "Bottom", at = { 0, 26 },
    HorizontalLayout { padding = 4 },
    ui.sprite "WatchAd" { sprite = "video_tv", size = { 20, 20 } },
    ui.label "Get" { style = "button", fontSize = 17, text = "Get", maxLines = 1 },
    ui.label "Amount" { style = "button", fontSize = 19, text = "1000", maxLines = 1 },
  },
}
