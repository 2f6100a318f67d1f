#include "meta/rewards/MysteryBox.h"

#include "meta/rewards/CelebrationReward.h"

namespace zemlin {

Shared<CelebrationReward> MysteryBox::Roll(MysteryBoxType mysteryBoxType) {
    // TODO(rewards): count the box, give the scripted first prizes, then draw from the kind's loot table
    auto reward = MakeShared<CelebrationReward>();
    switch (mysteryBoxType) {
        case MysteryBoxType::Normal:
            reward->rewardType = CelebrationRewardType::coins;
            reward->amount = 1000;
            break;
        case MysteryBoxType::Mini:
            reward->rewardType = CelebrationRewardType::powerup;
            reward->upgradeType = UpgradeType::scorebooster;
            reward->amount = 1;
            break;
        case MysteryBoxType::Super:
        case MysteryBoxType::Token:
            reward->rewardType = CelebrationRewardType::keys;
            reward->amount = 1;
            break;
    }
    return reward;
}

}  // namespace zemlin
