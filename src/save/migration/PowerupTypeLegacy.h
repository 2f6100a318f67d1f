#pragma once

#include "engine/reflect/Enum.h"

namespace zemlin {

// clang-format off
/// The power-ups of the previous version of the game, as its power-up tables name them. A number that is also an
/// `UpgradeType`'s stands for the same thing.
ENGINE_ENUM(PowerupTypeLegacy,
    _notset = 0,
    hoverboard = 1,
    headstart500 = 2,
    headstart2000 = 3,
    mysterybox = 4,
    supermysterybox = 5,
    jetpack = 6,
    supersneakers = 7,
    coinmagnet = 8,
    letters = 9,
    doubleMultiplier = 10,
    skipmission1 = 11,
    skipmission2 = 12,
    skipmission3 = 13,
    doubleCoins = 14,
    scorebooster = 15,
    easteregg = 16,
    saveMeToken = 17,
    pogostick = 18,
    headstartShort = 19,
    headstartLong = 20,
    headstart = 21,
    turboHeadstart1 = 22,
    turboHeadstart2 = 23,
    mysteryPowerup = 24,
    swapCharacter = 25,
    doubleCoinsMysteryPowerup = 26,
    doubleJump = 27,
    plusMultiplier = 28,
    characterLetter = 29);
// clang-format on

}  // namespace zemlin
