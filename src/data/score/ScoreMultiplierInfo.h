#pragma once

#include <cstdint>

#include "foundation/UsingEngine.h"

namespace zemlin {

/// The score multiplier: the player's mission-set level, plus what the run adds on top.
class ScoreMultiplierInfo {
public:
    /// The mission-set level alone, 1 to 30.
    static std::int32_t rawMultiplier();
};

}  // namespace zemlin
