#pragma once

#include "foundation/UsingEngine.h"

namespace zemlin {

/// The awards and their tiers, as the game ships them.
class AwardsData {
public:
    /// At the start of a new word-spelling weekend: the weekend's count goes back to its last completed tier.
    static void ResetVizudOvuvivoChallengeOneWeekend() {
        // TODO(awards): take the weekend's statistic back to the goal of its last completed tier
    }
};

}  // namespace zemlin
