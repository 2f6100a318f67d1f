#pragma once

#include "engine/reflect/Enum.h"

namespace zemlin {

// clang-format off
/// What a pickup on the track gives. Pickers choose among several at once, so the values are bits.
ENGINE_FLAGS(PickupType,
    None = 0,
    Key = 1,
    CoinMagnet = 2,
    SuperSneakers = 4,
    JetPack = 8,
    MysteryBox = 16,
    MultiplierScore2x = 32,
    MysteryPowerup = 64,
    LetterHuntCharacter = 128,
    SuperMysteryBox = 256,
    TokenHunt = 512,
    LetterHuntDaily = 1024,
    PogoStick = 2048);
// clang-format on

}  // namespace zemlin
