#include "meta/rewards/CelebrationReward.h"

#include "engine/reflect/TypeBuilder.h"

namespace zemlin {

void CelebrationReward::Describe(TypeBuilder<CelebrationReward>& type) {
    type.Namespace("UI.Screens.RewardManagement")
        .Field("CelebrationRewardOrigin", &CelebrationReward::CelebrationRewardOrigin)
        .Field("rewardType", &CelebrationReward::rewardType)
        .Field("unlockItemSource", &CelebrationReward::unlockItemSource)
        .Field("amount", &CelebrationReward::amount)
        .Field("characterId", &CelebrationReward::characterId)
        .Field("characterOutfitIndex", &CelebrationReward::characterOutfitIndex)
        .Field("boardId", &CelebrationReward::boardId)
        .Field("trophyType", &CelebrationReward::trophyType)
        .Field("upgradeType", &CelebrationReward::upgradeType)
        .Field("Uid", &CelebrationReward::Uid)
        .Field("awardTierType", &CelebrationReward::awardTierType)
        .Field("awardTitle", &CelebrationReward::awardTitle)
        .Field("rank", &CelebrationReward::rank)
        .Field("score", &CelebrationReward::score)
        .Field("weekNumber", &CelebrationReward::weekNumber)
        .Field("boardPower", &CelebrationReward::boardPower)
        .Field("characterEventCompleted", &CelebrationReward::characterEventCompleted)
        .Field("description", &CelebrationReward::description)
        .Field("bundledThemes", &CelebrationReward::bundledThemes)
        .Field("tarvoAnalyticsSourceId", &CelebrationReward::tarvoAnalyticsSourceId)
        .Field("quexAnalyticsSource", &CelebrationReward::quexAnalyticsSource)
        .Field("quexAnalyticsSourceId", &CelebrationReward::quexAnalyticsSourceId)
        .Field("quexAnalyticsSourceMetaOrNull", &CelebrationReward::quexAnalyticsSourceMetaOrNull);
}

}  // namespace zemlin
