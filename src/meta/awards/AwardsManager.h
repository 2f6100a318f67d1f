#pragma once

#include "foundation/UsingEngine.h"
#include "save/stats/Stat.h"

namespace zemlin {

/// The awards, with their tiers, that the player's statistics drive.
class AwardsManager {
public:
    /// Whether an award in progress still waits for this statistic of an old trophy.
    static bool ShouldSpawnOldTrophyForStat(Stat /*stat*/) {
        // TODO(awards): ask the active tier of the first award that counts the statistic
        return false;
    }
};

}  // namespace zemlin
