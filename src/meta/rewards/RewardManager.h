#pragma once

#include <string>

#include "data/catalogues/ObtainableItemSource.h"
#include "meta/rewards/CelebrationReward.h"
#include "meta/rewards/CelebrationRewardOrigin.h"

namespace zemlin {

/// The rewards that wait in the save for the celebration popup to reveal and pay them.
class RewardManager {
public:
    /// Lets the celebration popup show several queued rewards in a row.
    static inline bool canShowMultipleQueuedCelebrations = false;

    // TODO(meta): queue it in the save, unless its origin or type is unset
    static void AddRewardToUnlock(const CelebrationReward& /*reward*/) {}
    // TODO(meta): roll the content of a box of that origin, and queue it
    static void AddRewardToUnlock(CelebrationRewardOrigin /*origin*/, ObtainableItemSource /*analyticsSource*/,
                                  const std::string& /*sourceId*/, const std::string& /*sourceDetail*/) {}
};

}  // namespace zemlin
