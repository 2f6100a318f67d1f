#include "ui/popups/VideoButtonPayload.h"

#include "meta/rewards/CelebrationReward.h"
#include "meta/rewards/RewardManager.h"
#include "save/store/SaveManager.h"
#include "ui/Navigation.h"

namespace zemlin {

void QueueVideoReward(const VideoButtonPayload& payload, int amount) {
    auto reward = CelebrationReward::UnlockedItem(payload.rewardType, amount, payload.unlockItemSource);
    reward->upgradeType = payload.upgradeType;
    reward->quexAnalyticsSourceMetaOrNull = EnumName(payload.unlockItemSource);
    RewardManager::AddRewardToUnlock(reward);
    SaveManager::Save();  // The video has earned it: a game that ends before the celebration pays it keeps it waiting.
    Navigation::PushCelebrationPopup();
}

std::string VideoRewardName(const VideoButtonPayload& payload) {
    return payload.rewardType == CelebrationRewardType::powerup ? EnumName(payload.upgradeType)
                                                                : EnumName(payload.rewardType);
}

}  // namespace zemlin
