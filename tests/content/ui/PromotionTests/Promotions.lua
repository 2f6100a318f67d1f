-- One promotion of each kind, all switched off, for the promotion popups' tests, which search this folder as well and
-- switch on the one they want. Kept apart from "Promotions", which the store lists whatever is switched on, so that
-- no other test sees them. The windows lie in summer 2019. The board bundle and the duo have no popup of their own:
-- their store cells name popups that the game lacks. Each is shaped as a real one: the promoted boards and characters
-- are on sale in that window, the sticker is a badge that is clear around its edge, and each has the look of its store
-- cell (the three boards, one cell each), without which the store finds no place for it.
-- The look of a store cell whose button leads on to the popup of that name.
local function cell(top, bottom, popup)
  return { fillTopColor = top, fillBottomColor = bottom, titleColor = palette.white,
    titleEffectColor = palette.midnight, subtitleColor = palette.white, subtitleEffectColor = palette.shadow,
    bannerColorTop = palette.ruby, bannerColorBottom = palette.crimson, bannerTextColor = palette.white,
    canBeWide = true, buttonAction = "OpenPopup", popupID = popup }
end

-- One of the duo: a character on a board, side by side in the store's cell, the boards whole over the picture's foot
-- and the heads under the cell's banner.
local function duo(character, board, x)
  return { characterId = character, storeCharacterPosition = { x, 0, 0 }, storeCharacterRotation = { 0, 180 - x / 3, 0 },
    storeCharacterScale = { 18, 18, 18 }, boardId = board, storeBoardPosition = { x, -3, 0 },
    storeBoardRotation = { 10, 100 - x / 3, 0 }, storeBoardScale = { 14, 14, 14 } }
end

-- A round badge with a star, clear outside its rim, as a promotion's sticker is.
local STICKER = native.texture { svg = svg.document { 64, 64,
  svg.circle { cx = 32, cy = 32, r = 29, fill = palette.ruby, stroke = palette.white, stroke_width = 4 },
  svg.polygon { points = svg.star_points(32, 33, 5, 17, 7.5), fill = palette.sun },
} }

-- One of the three boards' store cells, turned to show its deck; a wide cell lays it larger across the middle of its
-- picture.
local function shop_entry(id, top, bottom)
  return StoreEventContainerPayload { useCharacter = false,
    cellAppearancePayload = cell(top, bottom, "MultiBoardPromotionPopup"),
    board = { boardID = id, position = { 0, 35, 0 }, rotation = { 10, 100, -60 }, scale = { 18, 18, 18 },
      useWideCellSettings = true, secondaryPosition = { 0, 115, 0 }, secondaryRotation = { 10, 100, -60 },
      secondaryScale = { 21, 21, 21 } } }
end

local function board(id, top, bottom)
  return { _boardId = id, _backgroundColorTop = top, _backgroundColorBottom = bottom, _backdropColor = palette.cloud,
    _strokeColor = palette.midnight, _beamColor = palette.sun, _flashColor = palette.white, _titleColor = palette.royale }
end

return resources {
  ["PromotionTests/Promotions/BoardPromotion"] = BoardPromotion { _isEnabled = false, _promotionId = "promo_board_july",
    _stickerTexture = STICKER, _boardId = "julyBoard", _backgroundColor = palette.royale,
    _flashColor = palette.sun, _beamColor = palette.sky,
    _cellAppearancePayload = cell(palette.royale, palette.sky, "BoardPromotionPopup"),
    _cellModelPosition = { 0, 120, 0 }, _cellModelRotation = { 35, 100, -80 }, _cellModelScale = { 22, 22, 22 } },
  ["PromotionTests/Promotions/CharacterPromotion"] = CharacterPromotion { _isEnabled = false, _promotionId = "promo_character_la",
    _stickerTexture = STICKER, _stickerPosition = { 84.7, 62.2 }, _stickerSize = { 48.9, 48.4 },
    _titleTextColor = palette.midnight, _subtitleTextColor = palette.dutch, _timerTextColor = palette.white,
    _timerBgColor = palette.ruby, _characterIdStr = "losangelesCharacter01", _themeIndex = 1,
    _backgroundColorTop = palette.orange, _backgroundColoBottom = palette.sun, _flashColor = palette.white,
    _beamColor = palette.peach, _cellAppearancePayload = cell(palette.orange, palette.sun, "CharacterPromotionPopup"),
    _cellModelPosition = { 0, -25, 0 }, _cellModelRotation = { 0, 180, 0 }, _cellModelScale = { 27, 27, 27 },
    useWideCellSettings = true, cellModelSecondaryPosition = { 0, -12, 0 }, cellModelSecondaryRotation = { 0, 180, 0 },
    cellModelSecondaryScale = { 25, 25, 25 } },
  ["PromotionTests/Promotions/MultiBoardPromotion"] = MultiBoardPromotion { _isEnabled = false, _promotionId = "promo_three_boards",
    _titleId = "STORE_HEADER_LIMITED_DEALS", _subtitleId = "SALE_BLACK_FRIDAY_OFFER_TEXT", _titleTextColor = palette.midnight,
    _subtitleTextColor = palette.peacock, _timerTextColor = palette.white, _timerBgColor = palette.grape,
    _serializedStartDate = { Day = 1, Month = 6, Year = 2019 }, _serializedExpireDate = { Day = 1, Month = 8, Year = 2019 },
    _entry1 = board("hongKongBoard01", palette.royale, palette.sky),
    _entry2 = board("flamingo", palette.grass, palette.lime),
    _entry3 = board("berlinBoard01", palette.ruby, palette.peach),
    _cellAppearancePayload = cell(palette.grape, palette.lavender, "MultiBoardPromotionPopup"),
    _shopEntries = { "PromotionTests/ThreeBoards/HongKong", "PromotionTests/ThreeBoards/Flamingo",
      "PromotionTests/ThreeBoards/Berlin" } },
  ["PromotionTests/ThreeBoards/HongKong"] = shop_entry("hongKongBoard01", palette.royale, palette.sky),
  ["PromotionTests/ThreeBoards/Flamingo"] = shop_entry("flamingo", palette.grass, palette.lime),
  ["PromotionTests/ThreeBoards/Berlin"] = shop_entry("berlinBoard01", palette.ruby, palette.peach),
  ["PromotionTests/Promotions/BoardBundlePromotion"] = BoardBundlePromotion { _isEnabled = false,
    _promotionId = "promo_july_bundle", _boardId = "julyBoard",
    _cellAppearancePayload = cell(palette.avocado, palette.lime, "BoardBundlePopup"),
    _cellModelPosition = { 0, 190, 0 }, _cellModelRotation = { 35, 100, -80 }, _cellModelScale = { 19, 19, 19 } },
  ["PromotionTests/Promotions/DuoPromotion"] = DuoPromotion { _isEnabled = false, _promotionId = "promo_duo_summer",
    _titleId = "UPDATE_SPECIAL_BANNER_RACER_DUO", _subtitleId = "UPDATE_SPECIAL_TAG_RACER_DUO",
    _serializedStartDate = { Day = 1, Month = 6, Year = 2019 }, _serializedExpireDate = { Day = 1, Month = 8, Year = 2019 },
    _cellAppearancePayload = cell(palette.royale, palette.smurf, "DuoBundlePopup"),
    entry1 = duo("tony", "julyBoard", -60), entry2 = duo("nick", "hongKongBoard01", 60) },
}
