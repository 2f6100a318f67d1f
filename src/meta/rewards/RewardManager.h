#pragma once

#include "engine/runtime/Shared.h"
#include "foundation/UsingEngine.h"

namespace zemlin {

struct CelebrationReward;

/// The rewards that wait for the celebration popup to reveal them.
class RewardManager {
public:
    /// Queues it as pending. One whose origin or type is unset is ignored.
    static void AddRewardToUnlock(Shared<CelebrationReward> reward);
};

}  // namespace zemlin
