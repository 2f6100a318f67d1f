/*
 * Turns a free-video prize into a celebration reward and gives the prize its analytics name.
 * GiveReward marks the prize, builds the reward by type, tags it with its source and queues it,
 * then saves before it opens the popup. Boxes are rolled while the reward is built, and currency
 * rewards carry the prize's amount.
 */
#include "ads/prizes/VideoAdPrize.h"

#include "data/catalogues/ObtainableItemSource.h"
#include "meta/rewards/CelebrationReward.h"
#include "meta/rewards/MysteryBox.h"
#include "meta/rewards/RewardManager.h"
#include "save/stats/StatTools.h"
#include "save/store/SaveManager.h"
#include "storage/logging/QuexDebug.h"
#include "ui/Navigation.h"

namespace zemlin {

void VideoAdPrize::GiveReward(UnlockItemSource rewardSource) {
    // Nothing here reads the flag back, so each call queues another reward.
    hasBeenRewarded = true;
    if (prizeType == VideoAdPrizeType::DailyVideoPrize) {
        // Plain Keys prizes pay the same currency but do not count towards this statistic.
        StatTools::IncrementValue(Stat::VideoAdsWatchedForKeys);
    }
    Shared<CelebrationReward> reward = CreateCelebrationReward();
    reward->unlockItemSource = rewardSource;
    reward->quexAnalyticsSourceMetaOrNull = EnumName(rewardSource);
    RewardManager::AddRewardToUnlock(reward);
    // Kept with the prize sequence's step: a game that ends before the celebration pays the prize keeps it waiting.
    SaveManager::Save();
    Navigation::PushCelebrationPopup();
}

// The amount matters only for keys and coins; a box case ignores it and makes a single box.
Shared<CelebrationReward> VideoAdPrize::CreateCelebrationReward() const {
    using Origin = CelebrationRewardOrigin;
    switch (prizeType) {
        case VideoAdPrizeType::SuperMysteryBox:
            return CreateMysteryBox(MysteryBoxType::Super, Origin::SuperMysteryBox);
        case VideoAdPrizeType::MysteryBox:
            return CreateMysteryBox(MysteryBoxType::Normal, Origin::MysteryBox);
        case VideoAdPrizeType::MiniMysteryBox:
            return CreateMysteryBox(MysteryBoxType::Mini, Origin::MysteryBoxMini);
        case VideoAdPrizeType::Keys:
        case VideoAdPrizeType::DailyVideoPrize:
            return CreateCurrencyReward(amount, CelebrationRewardType::keys);
        case VideoAdPrizeType::Coins:
            return CreateCurrencyReward(amount, CelebrationRewardType::coins);
        default:
            QuexDebug::LogError("The prize type " + EnumName(prizeType) + " was out of range, of the defined prizes");
            // NotSet ends here. GiveReward writes to the result straight away, so this must be an
            // object and not an empty pointer.
            return MakeShared<CelebrationReward>();
    }
}

Shared<CelebrationReward> VideoAdPrize::CreateMysteryBox(MysteryBoxType boxType, CelebrationRewardOrigin origin) {
    Shared<CelebrationReward> reward = MysteryBox::Roll(boxType);
    reward->CelebrationRewardOrigin = origin;
    reward->quexAnalyticsSource = ObtainableItemSource::RewardedVideo;
    return reward;
}

Shared<CelebrationReward> VideoAdPrize::CreateCurrencyReward(int amount, CelebrationRewardType rewardType) {
    return CelebrationReward::UnlockedItem(rewardType, amount);
}

std::string VideoAdPrize::AsString() const {
    const std::string name = GetPrizeTypeAsString();
    // Amounts below 2 are left out of the name. A daily prize of 3 gives "Keys_3", and one of 1
    // gives "Keys".
    return amount >= 2 ? name + "_" + std::to_string(amount) : name;
}

std::string VideoAdPrize::GetPrizeTypeAsString() const {
    return prizeType == VideoAdPrizeType::DailyVideoPrize ? EnumName(VideoAdPrizeType::Keys) : EnumName(prizeType);
}

}  // namespace zemlin
