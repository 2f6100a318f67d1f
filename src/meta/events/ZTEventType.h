#pragma once

#include "engine/reflect/Enum.h"

namespace zemlin {

// clang-format off
/// A kind of limited-time event. Saves use these, so none may change.
ENGINE_ENUM(ZTEventType,
    None = 0,
    SpecialPowerBoard = 1,
    SuperMysteryBox = 2,
    ExpiredLimitedCharacter = 3,
    BiggerJackpot = 4,
    MysteryPowerup = 5,
    ExpiredLimitedBoard = 6,
    CharacterDay = 7,
    CharacterName = 8);
// clang-format on

}  // namespace zemlin
