#pragma once

#include "engine/reflect/Enum.h"

namespace zemlin {

// clang-format off
/// A collectable from mystery boxes. Saves use these, so none may change.
ENGINE_ENUM(Trophy,
    diamond = 0,
    goldbar = 1,
    goldChainClock = 2,
    goldChainDollar = 3,
    goldSkull = 4,
    headphones = 5,
    lpBlack = 6,
    tapeBlack = 7);
// clang-format on

}  // namespace zemlin
