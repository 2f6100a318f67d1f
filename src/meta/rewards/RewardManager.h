#pragma once

#include <cstdint>

#include "foundation/UsingEngine.h"

namespace zemlin {

/// The rewards that wait to be revealed, one by one, by the celebration popup.
// TODO(rewards): queue, roll and pay out the rewards
class RewardManager {
public:
    static constexpr std::int64_t NO_REWARD_UID = -1;

    static std::int64_t GenerateRewardUid();

    /// The id that the next mystery box added to the queue takes, unless it is `NO_REWARD_UID`.
    static inline constinit std::int64_t _nextRewardUid = NO_REWARD_UID;
};

}  // namespace zemlin
