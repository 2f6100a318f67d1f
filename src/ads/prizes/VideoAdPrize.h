#pragma once

#include <string>

#include "ads/prizes/VideoAdPrizeType.h"
#include "data/catalogues/CelebrationRewardType.h"
#include "data/catalogues/MysteryBoxType.h"
#include "engine/runtime/Shared.h"
#include "foundation/UsingEngine.h"
#include "meta/rewards/CelebrationRewardOrigin.h"
#include "meta/rewards/UnlockItemSource.h"

namespace zemlin {

struct CelebrationReward;

/// One prize of the free videos. The pools keep each prize for the life of the game, so `hasBeenRewarded` tells the
/// prize manager that this one was paid and the next must be chosen.
struct VideoAdPrize {
    VideoAdPrize(VideoAdPrizeType type, int prizeAmount) : prizeType(type), amount(prizeAmount) {}

    /// Queues the prize for the celebration popup, which reveals and pays it.
    void GiveReward(UnlockItemSource rewardSource);

    /// An empty reward, which the queue ignores, for a type that pays nothing.
    Shared<CelebrationReward> CreateCelebrationReward() const;
    static Shared<CelebrationReward> CreateMysteryBox(MysteryBoxType boxType, CelebrationRewardOrigin origin);
    static Shared<CelebrationReward> CreateCurrencyReward(int amount, CelebrationRewardType rewardType);

    /// The name that analytics know it by: "Coins_1000", "Keys", "MiniMysteryBox".
    std::string AsString() const;
    /// The daily keys count as keys.
    std::string GetPrizeTypeAsString() const;

    VideoAdPrizeType prizeType;
    int amount;
    bool hasBeenRewarded = false;
};

}  // namespace zemlin
