#pragma once

#include "engine/reflect/Enum.h"

namespace zemlin {

// clang-format off
/// A power-up, a consumable or a pickup. Saves use these as keys, so none may change.
ENGINE_ENUM(UpgradeType,
    _notset = 0,
    hoverboard = 1,
    headstart2000 = 3,
    mysterybox = 4,
    tokenmysterybox = 5,
    jetpack = 6,
    supersneakers = 7,
    coinmagnet = 8,
    letters = 9,
    doubleMultiplier = 10,
    scorebooster = 15,
    saveMeToken = 17,
    pogostick = 18,
    mysteryPowerup = 24,
    dailyGiftMiniMysteryBox = 25,
    doubleCoinsMysteryPowerup = 26,
    doubleJump = 27,
    plusMultiplier = 28,
    characterLetter = 29);
// clang-format on

}  // namespace zemlin
