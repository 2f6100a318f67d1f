#pragma once

#include "foundation/UsingEngine.h"

namespace zemlin {

/// The player's achievements, which count deeds across every run.
class Achievements {
public:
    /// Boards ridden so far, up to the goal of the achievement that counts them; 0 for a player who never rode one.
    static int GetNumberOfHoverboardsUsed();
};

}  // namespace zemlin
