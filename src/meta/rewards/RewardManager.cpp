#include "meta/rewards/RewardManager.h"

#include "foundation/random/TRandom.h"

namespace zemlin {

std::int64_t RewardManager::GenerateRewardUid() {
    return ZemlinRandom::DateTimeTicksRandomOffset();
}

}  // namespace zemlin
