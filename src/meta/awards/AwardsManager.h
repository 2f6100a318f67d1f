#pragma once

#include "foundation/UsingEngine.h"
#include "meta/awards/AwardTierType.h"
#include "save/stats/Stat.h"

namespace zemlin {

/// The awards, with their tiers, that the player's statistics drive.
class AwardsManager {
public:
    /// Made on first use.
    static AwardsManager& instance() {
        static constinit AwardsManager manager;
        return manager;
    }

    /// Whether an award in progress still waits for this statistic of an old trophy.
    static bool ShouldSpawnOldTrophyForStat(Stat /*stat*/) {
        // TODO(awards): ask the active tier of the first award that counts the statistic
        return false;
    }

    // TODO(awards): read the award list and the saved progress
    void InitAwards() {}
    // TODO(awards): count the saved progress finished at that tier
    int GetNumberOfFinishedAwardsExactTier(AwardTierType /*tier*/) const { return 0; }
};

}  // namespace zemlin
