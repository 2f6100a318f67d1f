#pragma once

#include "engine/reflect/Enum.h"

namespace zemlin {

/// What one free video pays. Saves and analytics use these, so none may change.
ENGINE_ENUM(VideoAdPrizeType, NotSet = 0, SuperMysteryBox = 1, MysteryBox = 2, MiniMysteryBox = 3, Keys = 4, Coins = 5,
            DailyVideoPrize = 6);

/// Which list of prizes the free videos are working through.
ENGINE_ENUM(PrizePoolState, Intro = 0, Random = 1);

}  // namespace zemlin
