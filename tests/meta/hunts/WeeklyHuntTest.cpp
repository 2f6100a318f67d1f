/*
 * Checks the weekly hunt from its calendar to its payout. The date selects a three-week cycle and
 * one of its three periods; tokens picked up count towards that period, and reaching its target
 * queues the prize as pending rewards. Counts live in the save next to the start of the cycle they
 * belong to, which is how they last within one cycle and are dropped in the next. Since the hunt
 * depends on the date, a test sets the clock through StartGameAt before touching any hunt data.
 */
#include <gtest/gtest.h>

#include "engine/runtime/time/WallClock.h"
#include "meta/hunts/WeeklyHuntData.h"
#include "meta/hunts/WeeklyHuntEditorData.h"
#include "meta/hunts/WeeklyHuntManager.h"
#include "meta/rewards/CelebrationReward.h"
#include "run/game/Game.h"
#include "save/facades/EventsSave.h"
#include "save/facades/InventorySave.h"
#include "save/ownership/BoardManager.h"
#include "save/stats/StatTools.h"
#include "save/store/SaveManager.h"
#include "standin/device/DeviceStandIn.h"
#include "support/FreshProcess.h"
#include "support/TestScene.h"

namespace zemlin {
namespace {

// The shipped schedule repeats every three weeks from Monday 2026-01-05: the cycle around the middle of June 2026
// begins on Monday 1 June.
const DateTime JUNE_1 = DateTime(2026, 6, 1, 0, 0, 0, DateKind::Utc);

// The clock is set first, so that nothing started after it works from a different date.
void StartGameAt(DateTime now) {
    WallClock::Set(now);
    DeviceStandIn::Install();
    SaveManager::Init();
}

// Tokens are handed in one at a time, as in a run, so reaching the target and going past it happen
// on separate calls.
void Collect(int tokens) {
    for (int i = 0; i < tokens; ++i) {
        WeeklyHuntManager::ItemPickedUp();
    }
}

// From 5 January to 1 June 2026 is 147 days, exactly 7 cycles of 21, and 15 June is 14 days in,
// hence period 3. For 2031, 94 cycles lead to 2 June, and 15 June is 13 days in, the last day of
// period 2. Before the first cycle nothing is active, and the period is 0. A cycle ends at
// midnight: the last second of 21 June is still period 3, the next one period 1.
TEST(WeeklyHunt, RunsItsScheduleInTheCycleOfTodayWhateverTheYear) {
    const struct {
        DateTime now;
        DateTime firstStart;
        int activePeriod;
    } cases[] = {
        {DateTime(2025, 12, 1, 0, 0, 0, DateKind::Utc), DateTime(2026, 1, 5, 0, 0, 0, DateKind::Utc), 0},
        {DateTime(2026, 1, 5, 0, 0, 0, DateKind::Utc), DateTime(2026, 1, 5, 0, 0, 0, DateKind::Utc), 1},
        {DateTime(2026, 6, 15, 10, 0, 0, DateKind::Utc), JUNE_1, 3},
        {DateTime(2026, 6, 21, 23, 59, 59, DateKind::Utc), JUNE_1, 3},
        {DateTime(2026, 6, 22, 0, 0, 0, DateKind::Utc), DateTime(2026, 6, 22, 0, 0, 0, DateKind::Utc), 1},
        {DateTime(2031, 6, 15, 10, 0, 0, DateKind::Utc), DateTime(2031, 6, 2, 0, 0, 0, DateKind::Utc), 2},
    };
    for (const auto& [now, firstStart, activePeriod] : cases) {
        InFreshProcess([&] {
            StartGameAt(now);
            TestScene scene;
            EXPECT_EQ(WeeklyHuntData::StartChallengeDateTime(), firstStart) << now.ToString();
            EXPECT_EQ(WeeklyHuntData::GetActivePeriod(), activePeriod) << now.ToString();
            const auto& periods = WeeklyHuntData::GetHuntData();
            // Periods are numbered from 1, so the last is 3, and from the start of the first to
            // the end of the last they must fill the whole 21 days.
            ASSERT_EQ(periods.size(), 3u);
            EXPECT_EQ(periods.at(3).periodEndDate - periods.at(1).periodStartDate, Duration::Hours(21 * 24));
        });
    }
}

// Three processes share one save: the first collects in period 1, the second opens the save on 20
// June in the same cycle, and the third on 23 June in the next.
TEST(WeeklyHunt, KeepsTheCountsWithinACycleAndStartsOverInTheNext) {
    InFreshProcess([] {
        StartGameAt(DateTime(2026, 6, 2, 9, 0, 0, DateKind::Utc));
        TestScene scene;
        ASSERT_EQ(WeeklyHuntData::GetActivePeriod(), 1);
        Collect(5);
        // The cycle's start date, written as text, labels the counts; on 23 June the label differs
        // and the counts go back to 0.
        EXPECT_EQ(EventsSave::weeklyHuntProgressData().huntStartVersion, "06/01/2026 00:00:00");
        // Without this the next process would find no counts, and the check for the same hunt
        // would fail.
        SaveManager::Save();
    });
    InFreshProcess([] {
        StartGameAt(DateTime(2026, 6, 20, 9, 0, 0, DateKind::Utc));
        TestScene scene;
        EXPECT_EQ(WeeklyHuntData::GetHuntData().at(1).itemsCollected, 5) << "the same hunt";
        EXPECT_EQ(WeeklyHuntManager::GetPeriodStatus(1), WeeklyHuntData::PeriodStatus::Expired);
        // The list starts at index 0 and the periods at 1: on 20 June periods 1 and 2 are over and
        // marked, while period 3 is still running, hence the false in third place.
        EXPECT_EQ(EventsSave::hasLoggedWeeklyHuntPeriod(), (std::vector<bool>{true, true, false, true}))
            << "the fourth, never shown, is never marked";
        SaveManager::Save();
    });
    InFreshProcess([] {
        StartGameAt(DateTime(2026, 6, 23, 9, 0, 0, DateKind::Utc));
        TestScene scene;
        EXPECT_EQ(WeeklyHuntData::GetHuntData().at(1).itemsCollected, 0) << "a new hunt";
        EXPECT_EQ(EventsSave::weeklyHuntProgressData().huntStartVersion, "06/22/2026 00:00:00");
        EXPECT_EQ(EventsSave::hasLoggedWeeklyHuntPeriod(), (std::vector<bool>{false, false, false, true}));
    });
}

TEST(WeeklyHunt, PaysAPeriodOnceItsTargetIsReachedAndCountsACompletionInOneRun) {
    StartGameAt(DateTime(2026, 6, 2, 9, 0, 0, DateKind::Utc));
    TestScene scene;
    // Marks the beginning of a run, against which a completion within one run is judged.
    Game::OnGameStarted.Raise();
    const Recording updates = scene.Record(WeeklyHuntManager::itemCountUpdated);
    EXPECT_TRUE(WeeklyHuntManager::IsAnyPeriodActive());
    // One short of the target of 40, to show that nothing is paid early; the single token after it
    // completes the period.
    Collect(39);
    EXPECT_TRUE(InventorySave::pendingRewards().empty());
    Collect(1);
    // The size is asserted because the next line takes the first reward, which an empty list would
    // not have.
    ASSERT_EQ(InventorySave::pendingRewards().size(), 1u);
    const CelebrationReward& keys = *InventorySave::pendingRewards().front();
    EXPECT_EQ(keys.rewardType, CelebrationRewardType::keys);
    EXPECT_EQ(keys.amount, 10);
    EXPECT_EQ(keys.CelebrationRewardOrigin, CelebrationRewardOrigin::WeeklyChallengeNormal);
    EXPECT_EQ(keys.quexAnalyticsSource, ObtainableItemSource::WeeklyHunt);
    EXPECT_EQ(keys.quexAnalyticsSourceMetaOrNull, "periodone");
    EXPECT_EQ(StatTools::GetValue(Stat::HuntsCompletedInOneRun), 1);
    // 2 June is still inside the period's dates, but a completed period no longer counts as
    // active, and no more tokens may appear for it.
    EXPECT_FALSE(WeeklyHuntManager::IsAnyPeriodActive());
    EXPECT_FALSE(WeeklyHuntManager::CanSpawnToken());

    Collect(3);
    EXPECT_EQ(WeeklyHuntData::GetHuntData().at(1).itemsCollected, 40) << "a complete period counts nothing more";
    EXPECT_EQ(InventorySave::pendingRewards().size(), 1u);
    // 39 + 1 + 3 = 43: the update is raised for each token picked up, even the three that no
    // longer count.
    EXPECT_EQ(updates.Count(), 43);
}

TEST(WeeklyHunt, CountsNoCompletionInOneRunForARunThatBeganWithTokens) {
    StartGameAt(DateTime(2026, 6, 9, 9, 0, 0, DateKind::Utc));
    TestScene scene;
    Game::OnGameStarted.Raise();
    Collect(10);
    // Ends the first run with 10 tokens in hand, so the second does not start from nothing.
    Game::OnMenuScreenShown.Raise();
    Game::OnGameStarted.Raise();
    // 10 + 50 reaches the target of 60. The second run completes the period but gathered only part
    // of it, so the prize is paid while the statistic stays at 0.
    Collect(50);
    EXPECT_EQ(WeeklyHuntData::GetHuntData().at(2).itemsCollected, 60);
    EXPECT_EQ(StatTools::GetValue(Stat::HuntsCompletedInOneRun), 0);
    EXPECT_EQ(InventorySave::pendingRewards().size(), 3u) << "three super boxes";
    for (const auto& reward : InventorySave::pendingRewards()) {
        EXPECT_EQ(reward->CelebrationRewardOrigin, CelebrationRewardOrigin::WeeklyChallengeSuperMysteryBox);
        EXPECT_EQ(reward->quexAnalyticsSourceMetaOrNull, "periodtwo");
    }
}

TEST(WeeklyHunt, PlaysForTheAlternativePrizeWhenTheBoardIsOwnedAtTheStart) {
    for (const bool ownedAtStart : {false, true}) {
        InFreshProcess([&] {
            StartGameAt(DateTime(2026, 6, 16, 9, 0, 0, DateKind::Utc));
            TestScene scene;
            if (ownedAtStart) {
                BoardManager::UnlockBoard(BoardId::cherry);
            }
            // By this point the choice of prize is settled: a board unlocked before it leads to
            // the alternative, and one unlocked after it does not.
            ASSERT_EQ(WeeklyHuntData::GetActivePeriod(), 3);
            BoardManager::UnlockBoard(BoardId::cherry);  // Bought after the start, it changes nothing.
            EXPECT_EQ(WeeklyHuntData::IsAlternativeHuntPrizeActiveForPeriod(3), ownedAtStart);
            const WeeklyHuntData::PrizeData prize = WeeklyHuntManager::GetPrizeForPeriod(3);
            EXPECT_EQ(WeeklyHuntManager::DeterminePrize(prize),
                      ownedAtStart ? WeeklyHuntPrize::TokenMysteryBox : WeeklyHuntPrize::CherryBoard);
            EXPECT_EQ(WeeklyHuntManager::IsBoardAwardedInCurrentPeriod(BoardId::cherry), !ownedAtStart);
            // When the board is the prize this is the period's target of 80; when the alternative
            // is played for, no number of tokens brings the board, and the answer is 0.
            EXPECT_EQ(WeeklyHuntManager::ItemsToCollectForBoardType(BoardId::cherry), ownedAtStart ? 0 : 80);

            const auto rewards = WeeklyHuntManager::GetRewardsForPeriod(3);
            // The alternative pays two rewards, both marked as token mystery boxes, where the
            // board is a single hidden prize.
            ASSERT_EQ(rewards.size(), ownedAtStart ? 2u : 1u);
            for (const auto& reward : rewards) {
                EXPECT_EQ(reward->CelebrationRewardOrigin, ownedAtStart
                                                               ? CelebrationRewardOrigin::WeeklyChallengeTokenMysteryBox
                                                               : CelebrationRewardOrigin::WeeklyChallengeHiddenPrize);
                EXPECT_EQ(reward->quexAnalyticsSourceMetaOrNull, "periodthree");
            }
        });
    }
}

TEST(WeeklyHunt, NamesEachPrizeByItsKind) {
    using Prize = WeeklyHuntData::PrizeData;
    // The kind can come from different fields: the origin alone makes a super mystery box, and a
    // special board is named by its board id. With the normal board the upgrade type decides
    // instead, which gives Headstart. A powerup without a kind of its own, such as the jetpack,
    // gives NotAvailable.
    const struct {
        Prize prize;
        WeeklyHuntPrize kind;
    } cases[] = {
        {{.celebrationRewardOrigin = CelebrationRewardOrigin::WeeklyChallengeSuperMysteryBox},
         WeeklyHuntPrize::SuperMysteryBox},
        {{.rewardType = CelebrationRewardType::coins}, WeeklyHuntPrize::Coin},
        {{.rewardType = CelebrationRewardType::keys}, WeeklyHuntPrize::Key},
        {{.rewardType = CelebrationRewardType::specialBoard, .boardId = BoardId::washingtonBoard01},
         WeeklyHuntPrize::EagleBoard},
        {{.rewardType = CelebrationRewardType::specialBoard,
          .upgradeType = UpgradeType::headstart2000,
          .boardId = BoardId::normal},
         WeeklyHuntPrize::Headstart},
        {{.rewardType = CelebrationRewardType::powerup, .upgradeType = UpgradeType::scorebooster},
         WeeklyHuntPrize::ScoreBooster},
        {{.rewardType = CelebrationRewardType::powerup, .upgradeType = UpgradeType::jetpack},
         WeeklyHuntPrize::NotAvailable},
    };
    for (const auto& [prize, kind] : cases) {
        EXPECT_EQ(WeeklyHuntManager::DeterminePrize(prize), kind) << EnumName(kind);
    }
}

}  // namespace
}  // namespace zemlin
