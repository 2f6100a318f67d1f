-- The store's filler deals, for when no event fills its event area. Each tier is one step of a deal: what it costs
-- and what it pays.

return IngameShopItems {
  _fillerCharacterTokens = {
    nameStringID = "NUMBER_TOKENS",
    descriptionStringID = "TOKEN_MYSTERY_BOX_DESCRIPTION",
    mysteryBoxDescriptionStringID = "TOKEN_MYSTERY_BOX_DESCRIPTION",
    _prices = { 5, 9, 15 },
    _payoutAmounts = { 10, 20, 35 },
    priceType = "Keys",
    iconNameMenu = "icon_TokenBox_big",
    weight = 1,
  },
  _fillerSuperMysteryBox = {
    nameStringID = "DAILY_CHALLENGE_SUPER_MYSTERY_BOX",
    descriptionStringID = "WEEKLYHUNT_PRIZE_SUPERMYSTERYBOXES_TITLE_SHORT",
    mysteryBoxDescriptionStringID = "DAILY_CHALLENGE_SUPER_MYSTERY_BOX_SHORT",
    _prices = { 4, 10, 18 },
    _payoutAmounts = { 1, 3, 6 },
    priceType = "Keys",
    iconNameMenu = "icon_MysteryBox_big",
    weight = 1,
  },
}
