#pragma once

#include "engine/runtime/Shared.h"
#include "foundation/UsingEngine.h"
#include "meta/rewards/CelebrationReward.h"
#include "meta/rewards/MysteryBoxType.h"

namespace zemlin {

/// What a mystery box holds.
class MysteryBox {
public:
    /// A new prize from a box of that kind; its origin is left for the caller to set.
    static Shared<CelebrationReward> Roll(MysteryBoxType /*mysteryBoxType*/) {
        // TODO(rewards): count the box and roll its loot table; until then every box holds the first super box's key
        auto reward = MakeShared<CelebrationReward>();
        reward->rewardType = CelebrationRewardType::keys;
        reward->amount = 1;
        return reward;
    }
};

}  // namespace zemlin
