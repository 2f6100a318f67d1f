-- A mission set or the daily word finished, with what it pays: the new multiplier, a mystery box, or coins.
local box = banners.SIZE[1] / 2 - 34
return banners.banner "UISlideInMissionSet" { icon = "star", lines = { "Line1" }, reserve = 64,
  UISlideInMissionSetHelper {
    line1 = ref("Line1", Label), lineReward = ref("Reward", Label),
    superMysteryBox = ref "SuperMysteryBox", mysteryBox = ref "MysteryBox",
    coinIcon = ref("CoinIcon", Sprite), coinLabel = ref("CoinAmount", Label),
  },
  ui.label "Reward" { style = "number", fontSize = 20, text = "x1", color = palette.sun, at = { box, 0 }, depth = 5,
    active = false },
  ui.sprite "SuperMysteryBox" { sprite = "slidein_super_mysterybox", size = { 40, 40 }, at = { box, 0 }, depth = 5,
    active = false },
  ui.sprite "MysteryBox" { sprite = "slidein_mysterybox", size = { 40, 40 }, at = { box, 0 }, depth = 5,
    active = false },
  ui.sprite "CoinIcon" { sprite = "coin", size = { 22, 22 }, at = { box - 18, 0 }, depth = 5, active = false },
  ui.label "CoinAmount" { style = "number", fontSize = 16, text = "0", pivot = "Left", at = { box - 4, 0 },
    depth = 5, active = false },
}
