#pragma once

#include "engine/reflect/Enum.h"

namespace zemlin {

// clang-format off
/// A way to earn free currency. Saves use these, so none may change.
ENGINE_ENUM(EarnCoinsId,
    FacebookTarvo = 0,
    FacebookQuex = 1,
    TwitterTarvo = 2,
    TwitterQuex = 3,
    YoutubeTarvo = 4,
    YoutubeQuex = 5,
    Review = 6,
    AdColony = 7,
    VideoAdCycle = 8,
    FacebookLogin = 9,
    FacebookWeeklyGift = 10,
    RewardForVideo = 11,
    CustomLink = 12);
// clang-format on

}  // namespace zemlin
