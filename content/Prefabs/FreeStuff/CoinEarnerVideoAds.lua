-- The free-stuff screen's daily video: an orange card with the prize that the next video pays on its left and the
-- watch button on its right. The button says when a video is loading or none came; the card's component paints the
-- card and fills in the texts, and puts one icon for the prize at the place its setup gives.

local WIDTH, HEIGHT = 300, 112
local PRIZE_AT = { 0, 4, 0 }

local function setup(prize, height)
  return EarnCoinButtonPrizeIconSetup { _prizeType = prize, _iconPosition = PRIZE_AT, _iconHeight = height,
    _starPosition = { 22, 26, 0 } }
end

return ui.box "CoinEarnerVideoAds" { size = { WIDTH, HEIGHT }, layer = "2DGUI",
  CoinEarnerVideoAds {
    _backgroundSprite = ref("Outline/Background", Sprite), _outlineSprite = ref("Outline", Sprite),
    _glowSprite = ref("Prize/Glow", Sprite),
    _loadingSprite = ref "Watch/Face/Row/Loading", _noConnectionSprite = ref "Watch/Face/Row/NoConnection",
    _tvObject = ref "Watch/Face/Row/TV",
    _starPrefab = "Prefabs/FreeStuff/PrizeStar",
    _buttonOverlayController = ref("Watch", UIButtonOverlayOff),
    _prizeContent = ref "Prize",
    _title = ref("Title", Label), _description = ref("Description", Label),
    _buttonText = ref("Watch/Face/Row/Text", Label), _buttonLayout = ref("Watch/Face/Row", HorizontalLayout),
    _prizeIconDepth = 6, _spritePrefab = "Prefabs/FreeStuff/PrizeIcon", _starAnimationPause = 2.5,
    _prizeIconSetups = {
      setup("SuperMysteryBox", 60), setup("MysteryBox", 60), setup("MiniMysteryBox", 56), setup("Keys", 52),
      setup("Coins", 60), setup("DailyVideoPrize", 52),
    },
  },
  ui.rounded "Outline" { radius = 16, inset = 0, depth = 2,
    ui.rounded "Background" { radius = 13, inset = 4, depth = 3 },
  },
  ui.box "Prize" { size = { 90, 90 }, pin = "Left", at = { 52, 0 },
    ui.sprite "Glow" { sprite = "glow", size = { 86, 86 }, depth = 4 },
  },
  ui.label "Title" { style = "heading", fontSize = 20, text = "Daily Video", size = { 180, 24 }, pin = "TopRight",
    at = { -12, -10 }, maxLines = 1, depth = 5 },
  ui.label "Description" { style = "light", fontSize = 14, text = "Watch for today's reward!", size = { 180, 20 },
    pin = "TopRight", at = { -12, -34 }, maxLines = 1, depth = 5 },
  ui.box "Watch" { size = { 150, 40 }, pin = "BottomRight", at = { -16, 10 }, touch = true,
    Button { onClick = { call(ref("..", CoinEarnerVideoAds), "OnClick") } },
    UIButtonOverlayOff { buttonType = "Primary", fillWithPrimeColor = ref "Face/Fill", _overlay = ref("Face/Overlay", Sprite) },
    ui.box "Face" { inset = 0,
      ui.sprite "Fill" { sprite = "button", inset = 0, depth = 5 },
      ui.sprite "Overlay" { sprite = "button_light", inset = 0, depth = 6 },
      ui.box "Row" { size = { 140, 30 }, HorizontalLayout { padding = 6 },
        ui.sprite "Loading" { sprite = "spinner", size = { 22, 22 }, depth = 7 },
        ui.sprite "NoConnection" { sprite = "sign_cross", size = { 18, 18 }, depth = 7, active = false },
        ui.sprite "TV" { sprite = "icon_video", size = { 24, 24 }, depth = 7, active = false },
        ui.label "Text" { style = "button", fontSize = 18, text = "Watch", size = { 100, 24 }, maxLines = 1,
          depth = 7 },
      },
    },
  },
}
