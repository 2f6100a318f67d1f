#pragma once

#include <cstdint>
#include <string>

#include "data/catalogues/ObtainableItemSource.h"
#include "engine/runtime/Shared.h"
#include "foundation/UsingEngine.h"
#include "meta/rewards/CelebrationRewardOrigin.h"

namespace zemlin {

struct CelebrationReward;

/// The rewards that wait in the save for the celebration popup to reveal and pay them, one by one.
class RewardManager {
public:
    static constexpr std::int64_t NO_REWARD_UID = -1;

    static std::int64_t GenerateRewardUid();

    /// The id that the next mystery box added to the queue takes, unless it is `NO_REWARD_UID`.
    static inline constinit std::int64_t _nextRewardUid = NO_REWARD_UID;

    /// Lets the celebration popup show several queued rewards in a row.
    static inline bool canShowMultipleQueuedCelebrations = false;

    /// Queues it as pending. One whose origin or type is unset is ignored.
    static void AddRewardToUnlock(Shared<CelebrationReward> reward);
    // TODO(rewards): roll the content of a box of that origin, and queue it
    static void AddRewardToUnlock(CelebrationRewardOrigin /*origin*/, ObtainableItemSource /*analyticsSource*/,
                                  const std::string& /*sourceId*/, const std::string& /*sourceDetail*/) {}
};

}  // namespace zemlin
