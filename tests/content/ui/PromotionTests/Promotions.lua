-- One promotion of each kind, all switched off, for the promotion popups' tests, which search this folder as well and
-- switch on the one they want. Kept apart from "Promotions", which the store lists whatever is switched on, so that
-- no other test sees them. The windows lie in summer 2019.
local function board(id, top, bottom)
  return { _boardId = id, _backgroundColorTop = top, _backgroundColorBottom = bottom, _backdropColor = palette.cloud,
    _strokeColor = palette.midnight, _beamColor = palette.sun, _flashColor = palette.white, _titleColor = palette.royale }
end

return resources {
  ["PromotionTests/Promotions/BoardPromotion"] = BoardPromotion { _isEnabled = false, _promotionId = "promo_board_hongkong",
    _stickerTexture = "Textures/Celebration/Normal", _boardId = "hongKongBoard01", _backgroundColor = palette.royale,
    _flashColor = palette.sun, _beamColor = palette.sky },
  ["PromotionTests/Promotions/CharacterPromotion"] = CharacterPromotion { _isEnabled = false, _promotionId = "promo_character_la",
    _stickerTexture = "Textures/Celebration/Normal", _stickerPosition = { 84.7, 62.2 }, _stickerSize = { 56.9, 40.4 },
    _titleTextColor = palette.midnight, _subtitleTextColor = palette.dutch, _timerTextColor = palette.white,
    _timerBgColor = palette.ruby, _characterIdStr = "losangelesCharacter01", _themeIndex = 1,
    _backgroundColorTop = palette.orange, _backgroundColoBottom = palette.sun, _flashColor = palette.white,
    _beamColor = palette.peach },
  ["PromotionTests/Promotions/MultiBoardPromotion"] = MultiBoardPromotion { _isEnabled = false, _promotionId = "promo_three_boards",
    _titleId = "BOOSTS_TITLE", _subtitleId = "POPUP_PROMOTION_GOTO_SHOP", _titleTextColor = palette.midnight,
    _subtitleTextColor = palette.peacock, _timerTextColor = palette.white, _timerBgColor = palette.grape,
    _serializedStartDate = { Day = 1, Month = 6, Year = 2019 }, _serializedExpireDate = { Day = 1, Month = 8, Year = 2019 },
    _entry1 = board("hongKongBoard01", palette.royale, palette.sky),
    _entry2 = board("birthdayBoard01", palette.grass, palette.lime),
    _entry3 = board("berlinBoard01", palette.ruby, palette.peach) },
}
