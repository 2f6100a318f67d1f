-- The interface's named colours, as code reads them: the palette of the whole game, and a few features' own.
local PALETTE = {
  "cloud", "sky", "smurf", "push", "boston", "peacock", "ocean", "royale", "midnight", "scooter", "bulbasaur",
  "turquoise", "teal", "pit", "grape", "lime", "grass", "avocado", "glow", "sun", "yolk", "orange", "dutch", "fox",
  "ruby", "pigeon", "tuna", "storm", "oxford", "mint", "spring", "christi", "verdun", "sand", "desert", "pink", "peach",
  "safran", "crimson", "bordeaux", "mahogany", "lavender", "amethyst", "white", "lightShadow", "stroking", "chrome",
  "slate", "iron", "rock", "smoke", "blueBlack", "shadow",
}

local fields = {
  stripeColor = palette.white,
  glowColor = palette.glow,
  starParticlesColor = palette.sun,
  dailyLetterColorActiveShadow = palette.safran,
  dailyLetterColorInactive = palette.chrome,
  dailyLetterColorInactiveShadow = palette.slate,
  wordHuntCurrentDayGradientTop = palette.grape,
  wordHuntCurrentDayGradientBottom = palette.grass,
  wordHuntBubbleColor = palette.white,
  wordHuntBubbleShadowColor = palette.fade(palette.blueBlack, 0.3),
  myTourFooterColorMain = palette.amethyst,
  myTourFooterColorLight = palette.lavender,
  myTourFooterColorSelected = palette.plum,
}
for _, name in ipairs(PALETTE) do
  fields[name] = palette[name]
end

return ColorData(fields)
