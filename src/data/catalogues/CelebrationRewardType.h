#pragma once

#include "engine/reflect/Enum.h"

namespace zemlin {

// clang-format off
/// What a reward is. Saves use these, so none may change.
ENGINE_ENUM(CelebrationRewardType,
    _notset = 0,
    coins = 1,
    powerup = 2,
    token = 3,
    trophy = 4,
    medal = 5,
    keys = 6,
    specialBoard = 7,
    character = 8,
    highscore = 9,
    topRun = 10,
    boardBundle = 11,
    welcomePackBoard = 12,
    doubleCoinsVideo = 13);
// clang-format on

}  // namespace zemlin
