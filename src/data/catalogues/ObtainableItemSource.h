#pragma once

#include "engine/reflect/Enum.h"

namespace zemlin {

// clang-format off
/// Where an item came from, for analytics. Saves use these, so none may change.
ENGINE_ENUM(ObtainableItemSource,
    None = 0,
    FreeUnlock = 1,
    IngameCurrencyPurchase = 2,
    InGame = 4,
    Gachabox = 5,
    GachaboxDuplication = 6,
    DailyLetters = 7,
    WeeklyHunt = 8,
    CharacterLetters = 9,
    MissionCompleted = 10,
    CharacterTokens = 11,
    Award = 12,
    RewardedVideo = 13,
    SocialMedia = 14,
    FacebookFriends = 15,
    OfferWall = 16);
// clang-format on

}  // namespace zemlin
