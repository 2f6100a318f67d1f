#include "meta/rewards/RewardManager.h"

#include "foundation/random/TRandom.h"
#include "meta/rewards/CelebrationReward.h"
#include "save/facades/InventorySave.h"

namespace zemlin {

std::int64_t RewardManager::GenerateRewardUid() {
    return ZemlinRandom::DateTimeTicksRandomOffset();
}

void RewardManager::AddRewardToUnlock(Shared<CelebrationReward> reward) {
    if (reward->CelebrationRewardOrigin == CelebrationRewardOrigin::Notset ||
        reward->rewardType == CelebrationRewardType::_notset) {
        return;
    }
    if (reward->Uid <= 0) {
        reward->Uid = GenerateRewardUid();
    }
    // TODO(rewards): order the queue by the celebration popup's priorities, and announce the reward
    InventorySave::AddPendingReward(std::move(reward), [](CelebrationRewardOrigin) { return 0; });
}

}  // namespace zemlin
