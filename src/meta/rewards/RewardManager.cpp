#include "meta/rewards/RewardManager.h"

#include "foundation/random/TRandom.h"
#include "meta/rewards/CelebrationReward.h"
#include "save/facades/InventorySave.h"

namespace zemlin {

void RewardManager::AddRewardToUnlock(Shared<CelebrationReward> reward) {
    if (reward->CelebrationRewardOrigin == CelebrationRewardOrigin::Notset ||
        reward->rewardType == CelebrationRewardType::_notset) {
        return;
    }
    if (reward->Uid <= 0) {
        reward->Uid = ZemlinRandom::DateTimeTicksRandomOffset();
    }
    // TODO(meta): order the queue by the celebration popup's priorities, and announce the reward
    InventorySave::AddPendingReward(std::move(reward), [](CelebrationRewardOrigin) { return 0; });
}

}  // namespace zemlin
