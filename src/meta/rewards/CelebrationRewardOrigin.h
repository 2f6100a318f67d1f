#pragma once

#include "engine/reflect/Enum.h"

namespace zemlin {

// clang-format off
/// Where a reward comes from. Saves use these, so none may change.
ENGINE_ENUM(CelebrationRewardOrigin,
    Notset = 0,
    MysteryBox = 1,
    SuperMysteryBox = 2,
    WeeklyChallengeNormal = 3,
    WeeklyChallengeMysteryBox = 4,
    WeeklyChallengeSuperMysteryBox = 5,
    WeeklyChallengeHiddenPrize = 6,
    CharacterUnlock = 7,
    BoardUnlock = 8,
    NewHighScore = 9,
    Award = 10,
    TopRun = 11,
    MysteryBoxMini = 12,
    CharacterEventSuperMysteryBox = 13,
    BoardBundleUnlock = 14,
    BundleUnlock = 15,
    UnlockItem = 16,
    TokenMysteryBox = 17,
    WeeklyChallengeTokenMysteryBox = 18,
    PromoCode = 19);
// clang-format on

}  // namespace zemlin
