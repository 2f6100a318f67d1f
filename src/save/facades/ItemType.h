#pragma once

#include "data/catalogues/Trophy.h"
#include "engine/reflect/Enum.h"
#include "powerups/hoverboard/BoardAbility.h"

namespace zemlin {

// clang-format off
/// What can be earned, spent or bought. Analytics events carry these names.
ENGINE_ENUM(ItemType,
    Undefined = 0,
    Character = 1,
    CharacterOutfit = 2,
    Board = 3,
    BoardAbility = 4,
    Coins = 5,
    Keys = 6,
    Bundle = 7,
    DoubleCoins = 8,
    Hoverboards = 9,
    Headstarts = 10,
    Scoreboosters = 11,
    Jetpack = 12,
    SuperSneakers = 13,
    CoinMagnet = 14,
    DoubleMultiplier = 15,
    Gachabox = 16,
    SkipMission = 17,
    CharacterToken = 18,
    Trophy = 19,
    AdRemoval = 20,
    CharacterSkip = 21,
    tokenMysteryBox = 22);
// clang-format on

}  // namespace zemlin
