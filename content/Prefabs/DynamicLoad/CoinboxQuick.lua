-- The player's coins and keys, which a screen or popup adds to itself. The box sizer lays it out from the right: the
-- coins' well ends at the reference point, and the coin icon, the keys' well and the key icon follow to the left, each
-- as wide as its number needs. The icons stand on their left edges, so that each sits at the start of its well. The
-- background stretches under both. Where the add-funds sign shows, a tap anywhere on it opens the store; without the
-- sign the box takes no taps. The sizer ends the background where the key icon starts, so the pill drawn on it reaches
-- a little further, past the rounding of its end.

local HEIGHT = 22      -- of the background; the shadow is as high and shows 2 units under it
local WELL_HEIGHT = 16
local RIGHT = 60       -- the reference point: the right end of the coins' well
local ROW = -1         -- every part but the background and the coin number stands on this line
local ICON = 16
local PLUS_AT = -8     -- from the reference point: the add-funds sign, inside the coins' well
local COINS_AT = -15   -- from the reference point: the right end of the coin number, 2 units clear of the coin icon
local PILL_REACH = 4   -- how far the pill reaches past the key icon's left edge; under 3 the key's ring pokes out

local function well(name, x)
  return ui.rounded(name) { radius = 7, color = palette.fade(palette.stroking, 0.55), size = { 40, WELL_HEIGHT },
    pivot = "Right", at = { x, ROW }, depth = 2 }
end

return object "CoinboxQuick" { layer = "2DGUI",
  SideAnchor { side = "Top" },
  object "Coinbox" {
    CoinBoxSizer {
      _addFundsSprite = ref("Background", Sprite),
      _grayFGCoins = ref("Coins/CoinsWell", Sprite),
      _coinIcon = ref("Coins/CoinIcon", Sprite),
      _grayFGKeys = ref("Keys/KeysWell", Sprite),
      _keyIcon = ref("Keys/KeyIcon", Sprite),
      _shadow = ref("Shadow", Sprite),
      _fundsParent = ref "Funds",
      _coinsParent = ref "Coins",
      _keysParent = ref "Keys",
      _boxCollider = ref(".", BoxCollider),
      coinAmountLabel = ref("Coins/CoinAmount", Label),
      keyAmountLabel = ref("Keys/KeyAmount", Label),
    },
    BoxCollider { size = { 120, 2 * HEIGHT, 1 } },
    Button { onClick = { call(ref(".", CoinBoxSizer), "OpenStore") } },
    ui.sprite "Shadow" { sprite = "rounded", color = palette.shadow, size = { 100, HEIGHT }, pivot = "Right",
      at = { RIGHT, ROW }, depth = 0 },
    ui.sprite "Background" { sprite = "rounded", gradient = { palette.rock, palette.iron }, size = { 100, HEIGHT },
      pivot = "Right", at = { RIGHT + 2, 1 }, depth = 1,
      ui.sprite "Reach" { sprite = "rounded", gradient = { palette.rock, palette.iron }, inset = { -PILL_REACH, 0, 0, 0 },
        depth = 1 },
    },
    object "Coins" {
      well("CoinsWell", RIGHT),
      ui.sprite "CoinIcon" { sprite = "coin", size = { ICON, ICON }, pivot = "Left", at = { RIGHT - 40, ROW },
        depth = 4 },
      ui.label "CoinAmount" { style = "number", text = "0", pivot = "Right", at = { RIGHT + COINS_AT, ROW },
        depth = 5 },
    },
    object "Keys" {
      well("KeysWell", RIGHT - 40),
      ui.sprite "KeyIcon" { sprite = "key", size = { ICON, ICON }, pivot = "Left", at = { RIGHT - 100, ROW },
        depth = 4 },
      ui.label "KeyAmount" { style = "number", text = "0", pivot = "Right", at = { RIGHT - 50, ROW }, depth = 5 },
    },
    object "Funds" {
      ui.rounded "Plus" { radius = 6, color = ui.LOOKS.primary.fill, size = { 12, 12 }, at = { RIGHT + PLUS_AT, ROW },
        depth = 3,
        ui.sprite "Sign" { sprite = "sign_plus", size = { 10, 10 }, depth = 4 },
      },
    },
  },
}
