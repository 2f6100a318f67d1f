/*
 * Checks how a tournament result turns into statistics and into a queued celebration. A pending
 * result is stored in TopRunSave and then either collected for the celebration screen or paid
 * silently; both ways mark it as awarded, so it no longer shows. Saved ranks count from zero,
 * while the rank in a CelebrationReward counts from one.
 */
#include <gtest/gtest.h>

#include "meta/rewards/CelebrationReward.h"
#include "meta/rewards/RewardManager.h"
#include "meta/tournaments/TopRunRewardHelper.h"
#include "save/facades/TopRunSave.h"
#include "save/stats/StatTools.h"
#include "support/FreshProcess.h"
#include "support/FreshSave.h"

namespace zemlin {
namespace {

// The stat is one below the reward's rank: rank 1 raises TopRunRank0 and rank 11 raises
// TopRunRank10, the last one. Ranks outside 1 to 11 are counted under NotSet. Rank 4 also raises
// TopRunRank5orBetter, rank 5 does not.
TEST(TopRunRewardHelper, CountsMedalRanksAlsoAsFiveOrBetter) {
    const struct {
        int rank;
        Stat placing;
        bool fiveOrBetter;
    } cases[] = {{1, Stat::TopRunRank0, true},  {2, Stat::TopRunRank1, true},    {4, Stat::TopRunRank3, true},
                 {5, Stat::TopRunRank4, false}, {11, Stat::TopRunRank10, false}, {12, Stat::NotSet, false},
                 {0, Stat::NotSet, false}};
    for (const auto& [rank, placing, fiveOrBetter] : cases) {
        InFreshProcess([&] {
            StartSave();
            CelebrationReward reward;
            reward.rank = rank;
            TopRunRewardHelper::TrackRewardStats(reward);
            EXPECT_EQ(StatTools::GetValue(placing), 1) << rank;
            EXPECT_EQ(StatTools::GetValue(Stat::TopRunRank5orBetter), fiveOrBetter ? 1 : 0) << rank;
        });
    }
}

TEST(TopRunRewardHelper, ShowsAStoredResultUntilItIsCollected) {
    InFreshProcess([] {
        StartSave();
        // A result shows while its id differs from the last awarded one, so DK-6 shows after DK-5
        // was awarded. The rows share one save, and each sets both ids.
        const struct {
            const char* pending;
            const char* awarded;
            bool shows;
        } cases[] = {{"", "", false}, {"DK-5", "", true}, {"DK-5", "DK-5", false}, {"DK-6", "DK-5", true}};
        for (const auto& [pending, awarded, shows] : cases) {
            TopRunSave::SetPendingTopRunResultID(pending);
            TopRunSave::SetLastTopRunResultAwardedID(awarded);
            EXPECT_EQ(TopRunRewardHelper::ShouldShowResults(), shows) << pending << " / " << awarded;
        }
    });
}

TEST(TopRunRewardHelper, CollectingQueuesTheMedal) {
    InFreshProcess([] {
        StartSave();
        TopRunSave::SetPendingTopRunResultID("DK-5");
        TopRunSave::SetPendingTopRunResultsRank(2);
        TopRunSave::SetPendingTopRunResultsScore(4321);
        TopRunSave::SetPendingTopRunResultsWeek(5);
        TopRunRewardHelper::PrepareAndCallCelebrationScreen(nullptr);
        // Queueing already marks the result as collected, before the popup has paid anything.
        EXPECT_FALSE(TopRunRewardHelper::ShouldShowResults());
        const std::vector<Shared<CelebrationReward>> queued = RewardManager::GetRewardsToUnlockForCelebration();
        // Has to stop the test on a wrong size, since front() of an empty vector is undefined.
        ASSERT_EQ(queued.size(), 1u);
        const Shared<CelebrationReward> reward = queued.front();
        EXPECT_EQ(reward->rewardType, CelebrationRewardType::topRun);
        EXPECT_EQ(reward->CelebrationRewardOrigin, CelebrationRewardOrigin::TopRun);
        EXPECT_EQ(reward->rank, 3) << "one-based";
        EXPECT_EQ(reward->score, 4321);
        EXPECT_EQ(reward->weekNumber, 5);
        EXPECT_EQ(reward->amount, 0) << "a placing pays no currency";
        EXPECT_EQ(StatTools::GetValue(Stat::TopRunRank2), 0) << "placings count when the popup pays";
    });
}

TEST(TopRunRewardHelper, PaysAnUncollectedResultSilentlyOnce) {
    InFreshProcess([] {
        StartSave();
        TopRunSave::SetPendingTopRunResultID("DK-5");
        TopRunSave::SetPendingTopRunResultsRank(0);
        TopRunRewardHelper::GivePendingRewardSilently();
        // Unlike collecting, the silent way counts the placing at once, because no popup follows
        // that could do it. The saved rank 0 becomes the reward's rank 1 and so TopRunRank0.
        EXPECT_EQ(StatTools::GetValue(Stat::TopRunRank0), 1);
        EXPECT_FALSE(TopRunRewardHelper::ShouldShowResults());
    });
}

}  // namespace
}  // namespace zemlin
