-- The reward for logging in to the social network: the reward character on a two-coloured stage with its name on a
-- sign, a callout of the reward's coins, and the connect button, over which a star slides now and then. The code
-- colours the signs and writes the texts; the stars twinkle at the four corners of the stage.
local STAGE_W, STAGE_H = 232, 150
local SCREEN = "FBPromotionPopup"

local bounce = motion.clip("bounce", { frames = 18, wrap = "Clamp" }, {
  motion.scale("", { { 0, 1 }, { 4, { 1.12, 0.9, 1 } }, { 9, { 0.95, 1.06, 1 } }, { 14, 1.02 }, { 18, 1 } }),
})
local slide = motion.clip("slide", { frames = 30, wrap = "Clamp" }, {
  motion.move("", { { 0, { -90, 4, 0 } }, { 30, { 90, 4, 0 } } }),
  motion.scale("", { { 0, 0 }, { 6, 1 }, { 24, 1 }, { 30, 0 } }),
})

-- A sign with a little triangle under it, pointing down at what it names: an outline in `ink` under a `fill`.
local function sign(name, size, at)
  return ui.box(name) { size = size, at = at, depth = 6,
    ui.rounded "Back" { radius = 9, inset = -2, depth = 6 },
    ui.sprite "TriangleBack" { sprite = "sign_down", size = { 18, 14 }, pin = "Bottom", at = { 0, -10 }, depth = 6 },
    ui.sprite "Triangle" { sprite = "sign_down", size = { 14, 10 }, pin = "Bottom", at = { 0, -7 }, depth = 7 },
    ui.rounded "Fill" { radius = 8, inset = 0, depth = 7 },
  }
end

local star_spots = { { -104, 66 }, { 104, 66 }, { -104, -60 }, { 104, -60 } }
local stars, star_refs = {}, {}
for i, spot in ipairs(star_spots) do
  stars[i] = ui.box("Star" .. i) { size = { 18, 18 }, at = spot }
  star_refs[i] = ref("Stage/Stars/Star" .. i)
end

return popups.popup "FBPromotionPopup" { height = 400,
  FbPromotionPopup {
    _headlineLabel = ref("Headline", Label), _sublineLabel = ref("Subline", Label),
    _coinSignAmountLabel = ref("Stage/CoinSign/Row/Amount", Label),
    _coinSignTextLabel = ref("Stage/CoinSign/Row/Text", Label),
    _dinoSignTextLabel = ref("Stage/DinoSign/Text", Label), _buttonLabel = ref("Connect/Face/Row/Label", Label),
    _0BackgroundSprite = ref("Stage/Back0", Sprite), _1BackgroundSprite = ref("Stage/Back1", Sprite),
    _coinSignSprite = ref("Stage/CoinSign/Fill", Sprite), _coinSignTriangleSprite = ref("Stage/CoinSign/Triangle", Sprite),
    _coinSignBGSprite = ref("Stage/CoinSign/Back", Sprite),
    _coinSignTriangleBGSprite = ref("Stage/CoinSign/TriangleBack", Sprite),
    _dinoSignSprite = ref("Stage/DinoSign/Fill", Sprite), _dinoSignTriangleSprite = ref("Stage/DinoSign/Triangle", Sprite),
    _dinoSignBGSprite = ref("Stage/DinoSign/Back", Sprite),
    _dinoSignTriangleBGSprite = ref("Stage/DinoSign/TriangleBack", Sprite),
    _coinGlowSprite = ref("Stage/CoinGlow", Sprite), _coinSignLayout = ref("Stage/CoinSign/Row", VerticalLayout),
    _facebookLogoSprite = ref "Connect/Face/Row/Logo", _starPrefab = "Prefabs/Screens/Parts/PromotionStar",
    _starPosition = star_refs, _starCountDown = 0.25,
    _buttonBounce = ref("Connect", ClipPlayer), _buttonSlideStar = ref("Connect/SlideStar", ClipPlayer),
    _dinoCharacterRenderTextureSetup = FacebookDinoLogoRenderTextureSetup { texture = ref("Stage/Dino", TextureWidget),
      renderTextureObjects = { { name = "Dino", prefab = "Prefabs/Menu/CharacterModel", position = { 0, 0, 0 },
        rotation = { 0, 160, 0 }, scale = { 22, 22, 22 } } } },
  },
  ui.label "Headline" { style = "heading", fontSize = 24, text = "", size = { 230, 30 }, pin = "Top", at = { 0, -22 },
    maxLines = 1 },
  ui.label "Subline" { style = "text", fontSize = 14, text = "", size = { 230, 38 }, pin = "Top", at = { 0, -54 },
    maxLines = 2 },
  ui.box "Stage" { size = { STAGE_W, STAGE_H }, at = { 0, -8 },
    ui.rounded "Back0" { radius = 14, size = { STAGE_W / 2 + 10, STAGE_H }, pin = "Left", at = { 0, 0 }, depth = 1 },
    ui.rounded "Back1" { radius = 14, size = { STAGE_W / 2 + 10, STAGE_H }, pin = "Right", at = { 0, 0 }, depth = 1 },
    ui.texture "Dino" { size = { 110, 124 }, at = { -52, -16 }, depth = 3 },
    sign("DinoSign", { 86, 24 }, { -52, 58 }) {
      ui.label "Text" { style = "number", fontSize = 13, text = "", size = { 80, 18 }, maxLines = 1, depth = 8,
        LocalizationTitleHelper { _title = ref("Text", Label), _titleStringId = "CHARACTERS_FACEBOOK_REWARD_CHARACTER01" } },
    },
    ui.sprite "CoinGlow" { sprite = "glow", size = { 110, 110 }, at = { 56, -14 }, depth = 2 },
    ui.sprite "Coins" { sprite = "coin_pile_large", size = { 76, 76 }, at = { 56, -16 }, depth = 3 },
    sign("CoinSign", { 96, 40 }, { 56, 46 }) {
      ui.box "Row" { size = { 1, 1 }, depth = 8, VerticalLayout { padding = 0, mode = "OnEnable" },
        ui.label "Amount" { style = "heading", effect = "None", fontSize = 17, text = "+0", maxLines = 1, depth = 8 },
        ui.label "Text" { style = "note", fontSize = 11, text = "", maxLines = 1, depth = 8 },
      },
    },
    ui.box "Stars" { inset = 0, depth = 9, table.unpack(stars) },
  },
  ui.button "Connect" { look = "primary", size = { 180, 46 }, pin = "Bottom", at = { 0, 24 },
    on_click = call(SCREEN, "OnConnectClicked"),
    ClipPlayer { defaultClip = bounce, playsWhenEnabled = false },
    edit "Face" { ui.box "Row" { size = { 1, 1 }, at = { 0, 2 }, HorizontalLayout { padding = 8, mode = "OnEnable" },
      ui.sprite "Logo" { sprite = "settings_facebook_icon", size = { 24, 24 } },
      ui.label "Label" { style = "button", text = "Connect", maxLines = 1 },
    } },
    ui.sprite "SlideStar" { sprite = "star", size = { 18, 18 }, scale = 0, depth = 5,
      ClipPlayer { defaultClip = slide, playsWhenEnabled = false } },
  },
}
