#pragma once

// Every prize reaches the player through this queue. A producer hands over a prepared record, or names a box whose
// content is rolled at once; the record gets an id and waits in the save, ordered by where it came from, until the
// celebration popup has revealed and paid it and reports it through `RewardPaidOut`.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "data/catalogues/MysteryBoxType.h"
#include "data/catalogues/ObtainableItemSource.h"
#include "engine/runtime/Event.h"
#include "engine/runtime/Shared.h"
#include "foundation/UsingEngine.h"
#include "meta/rewards/CelebrationRewardOrigin.h"

namespace zemlin {

struct CelebrationReward;

/// Main thread only.
class RewardManager {
public:
    static constexpr std::int64_t NO_REWARD_UID = -1;

    /// After a reward joined the pending list.
    static inline constinit Event<Shared<CelebrationReward>> OnMysteryBoxAddedForUnlock;
    /// After a reward left the pending list as paid.
    static inline constinit Event<Shared<CelebrationReward>> OnRewardPaidOut;

    /// The id that the next reward added to the queue takes, unless it is `NO_REWARD_UID`. A purchase sets it, so
    /// that the box it bought carries the id of the purchase's analytics event.
    static inline constinit std::int64_t _nextRewardUid = NO_REWARD_UID;

    /// Lets the celebration popup reveal every pending reward, not just the one added last.
    static inline constinit bool canShowMultipleQueuedCelebrations = false;

    static int rewardsToUnlockCount();

    static std::int64_t GenerateRewardUid();
    static void SetNextRewardUid(std::int64_t rewardUid) { _nextRewardUid = rewardUid; }

    /// Queues it as pending. One whose origin or type is unset is ignored.
    static void AddRewardToUnlock(Shared<CelebrationReward> reward);
    /// Rolls a box of that origin and queues its content. Origins that are no box add nothing.
    static void AddRewardToUnlock(CelebrationRewardOrigin origin, ObtainableItemSource quexAnalyticsSource,
                                  const std::string& tarvoAnalyticsSourceId,
                                  const std::optional<std::string>& quexAnalyticsSourceMeta);
    /// The path of every reward. One already queued is not queued again; tokens are cut to what the character needs.
    static void AddMysteryBoxToUnlock(Shared<CelebrationReward> reward);

    /// The rewards to reveal now: all pending ones while the flag above is set, otherwise the one added last.
    static std::vector<Shared<CelebrationReward>> GetRewardsToUnlockForCelebration();
    static void RewardPaidOut(Shared<CelebrationReward> celebrationReward);

    /// The plain prizes of the weekly hunt, which are paid without a celebration.
    static std::vector<Shared<CelebrationReward>> GetWeeklyHuntRewardsToUnlock();
    /// Pays every pending reward that is not a mystery box.
    static void PayoutNonMysteryBoxRewards();

    /// Mini boxes are not among them.
    static bool IsRewardMysteryBox(const CelebrationReward& reward);
    static MysteryBoxType ConvertRewardOriginToBoxType(CelebrationRewardOrigin origin);
    /// The order of the pending list: lower comes first.
    static int GetPendingRewardPriority(CelebrationRewardOrigin origin);
};

}  // namespace zemlin
