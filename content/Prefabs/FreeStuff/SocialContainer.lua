-- A link cell of the free-stuff screen: the network's badge, the studio's plate or the link's own title, and a button
-- that says how many coins a visit pays, or what the link's settings say instead. Three fit side by side in a row.
local WIDTH, HEIGHT = 96, 112

return ui.box "SocialContainer" { size = { WIDTH, HEIGHT }, layer = "2DGUI",
  FreeStuffSocialContainer {
    _background = ref("Outline/Background", Sprite), _outline = ref("Outline", Sprite), _glow = ref("Glow", Sprite),
    _icon = ref("Icon", Sprite), _logoSprite = ref("Logo", Sprite),
    _buttonCoinSprite = ref("Button/Face/Row/Coins/Coin", Sprite),
    _logoPouchSprite = ref("Pouch", Sprite),
    _buttonLabel = ref("Button/Face/Row/Coins/Amount", Label), _buttonGetLabel = ref("Button/Face/Row/Coins/Get", Label),
    _titleLabel = ref("Title", Label), _noPriceLabel = ref("Button/Face/Row/NoPrice", Label),
    _buttonLayout = ref("Button/Face/Row", HorizontalLayout),
    _buttonLayoutCoins = ref("Button/Face/Row/Coins", HorizontalLayout),
  },
  freestuff.card({ WIDTH, HEIGHT }, 14),
  ui.sprite "Glow" { sprite = "glow", size = { 64, 64 }, pin = "Top", at = { 0, 0 }, depth = 4 },
  ui.sprite "Icon" { sprite = "social_generic_link_icon", size = { 40, 40 }, pin = "Top", at = { 0, -8 }, depth = 5 },
  -- Beside the badge's lower corner, above the plate.
  ui.sprite "Pouch" { sprite = "Icon_coin_pouch_larger", size = { 22, 22 }, pin = "Top", at = { 32, -24 }, depth = 6 },
  -- Between the badge and the button, clear of both.
  ui.sprite "Logo" { sprite = "logo_publisher", size = { 72, 24 }, pin = "Top", at = { 0, -49 }, depth = 5 },
  ui.label "Title" { style = "heading", fontSize = 13, text = "", size = { 88, 28 }, pin = "Top", at = { 0, -54 },
    maxLines = 2, depth = 5, active = false },
  ui.box "Button" { size = { 84, 30 }, pin = "Bottom", at = { 0, 8 }, touch = true,
    Button { onClick = { call(ref("..", FreeStuffSocialContainer), "OnClick") } },
    UIButtonOverlayOff { buttonType = "Secondary", fillWithPrimeColor = ref "Face/Fill",
      _overlay = ref("Face/Overlay", Sprite) },
    ui.box "Face" { inset = 0,
      ui.sprite "Fill" { sprite = "button", inset = 0, depth = 5 },
      ui.sprite "Overlay" { sprite = "button_light", inset = 0, depth = 6 },
      ui.box "Row" { size = { 76, 22 }, at = { 0, 2 }, HorizontalLayout { padding = 3 },
        ui.box "Coins" { size = { 70, 22 }, HorizontalLayout { padding = 3 },
          ui.label "Get" { style = "button", fontSize = 13, text = "Get", depth = 7 },
          ui.sprite "Coin" { sprite = "coin", size = { 14, 14 }, depth = 7 },
          ui.label "Amount" { style = "button", fontSize = 14, text = "300", depth = 7 },
        },
        ui.label "NoPrice" { style = "button", fontSize = 13, text = "", size = { 74, 18 }, maxLines = 1, depth = 7,
          active = false },
      },
    },
  },
}
