#pragma once

#include "engine/reflect/Enum.h"

namespace zemlin {

// clang-format off
/// The free feature that gave a reward. Saves use these, so none may change.
ENGINE_ENUM(UnlockItemSource,
    NotSet = 0,
    NotEnoughCurrencyPopup = 1,
    VideoAdPrizeHome = 2,
    VideoAdPrizeEarn = 3,
    FreeHoverboards = 4,
    FreeCoins = 5,
    FreeHeadstart = 6,
    FreeScoreBooster = 7,
    GameOver = 8,
    FacebookPromotion = 9,
    VideoAdPrizePause = 10,
    VideoAdPrizeChallenges = 11,
    WelcomeBackVideoReward = 13,
    WelcomeBackFreeReward = 14,
    FillerSale = 15);
// clang-format on

}  // namespace zemlin
