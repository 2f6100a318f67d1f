#include <gtest/gtest.h>

#include "meta/rewards/CelebrationReward.h"
#include "save/facades/AnalyticsSave.h"
#include "save/facades/DebugSave.h"
#include "save/facades/InventorySave.h"
#include "save/facades/PlayerSave.h"
#include "save/facades/QuexAnalyticsSave.h"
#include "save/facades/UserSave.h"
#include "save/stats/StatTools.h"
#include "save/store/SaveGame.h"
#include "save/store/SaveManager.h"
#include "standin/device/DeviceStandIn.h"
#include "support/TestScene.h"

namespace zemlin {
namespace {

class Facades : public testing::Test {
protected:
    Facades() {
        DeviceStandIn::Install();
        SaveManager::Init();
    }

    // Puts the JSON in the middle one of the three save texts, the part that cloud() gives access
    // to.
    static void LoadCloud(std::string json) { DebugSave::SetDebug_saveData({"", std::move(json), ""}); }

    TestScene scene;
};

TEST_F(Facades, ConsumablesNeverGoBelowZeroAndUnknownTypesAreIgnored) {
    const auto changed = scene.Record(InventorySave::powerupsChanged);
    // A new player holds three hoverboards, so the fourth use finds none and must neither go below
    // zero nor raise the event.
    for (int use = 0; use < 4; ++use) {
        InventorySave::Use(UpgradeType::hoverboard);
    }
    // A jetpack has a tier but no amount, and a hoverboard an amount but no tier, so the
    // mismatched calls change nothing.
    InventorySave::IncreaseAmount(UpgradeType::jetpack, 1);
    InventorySave::IncreaseTier(UpgradeType::hoverboard);
    InventorySave::IncreaseTier(UpgradeType::jetpack);
    EXPECT_EQ(changed.Count(), 3);
    EXPECT_EQ(InventorySave::GetAmount(UpgradeType::hoverboard), 0);
    EXPECT_EQ(InventorySave::GetAmount(UpgradeType::jetpack), 0);
    EXPECT_EQ(InventorySave::GetTier(UpgradeType::hoverboard), 0);
    EXPECT_EQ(InventorySave::GetTier(UpgradeType::jetpack), 1);
}

TEST_F(Facades, RunCoinsArePaidOnce) {
    const auto changed = scene.Record(InventorySave::coinsChanged);
    InventorySave::SetUnrewardedCoins(30);
    InventorySave::RewardUnrewardedCoins();
    InventorySave::RewardUnrewardedCoins();
    InventorySave::DecreaseCoins(12, "Hoverboards", "");
    EXPECT_EQ(InventorySave::coins(), 18);
    // One event for the payout and one for the spending, 30 - 12 = 18; the second payout finds
    // nothing left and stays silent.
    EXPECT_EQ(changed.Count(), 2);
}

TEST_F(Facades, RewardsQueueByPriorityAndABoxStandsInForItsKind) {
    using Origin = CelebrationRewardOrigin;
    const auto reward = [](int uid, Origin origin) {
        auto made = MakeShared<CelebrationReward>();
        made->Uid = uid;
        made->CelebrationRewardOrigin = origin;
        return made;
    };
    // Joins the ids from front to back, so that one text shows both what is queued and in which
    // order.
    const auto queued = [] {
        std::string uids;
        for (const auto& each : InventorySave::pendingRewards()) {
            uids += std::to_string(each->Uid);
        }
        return uids;
    };
    // The box goes ahead of the award by its priority. The third reward repeats id 1 and is not
    // queued again.
    for (const auto& each : {reward(1, Origin::Award), reward(2, Origin::MysteryBox), reward(1, Origin::TopRun)}) {
        InventorySave::AddPendingReward(each, [](Origin origin) { return static_cast<int>(origin); });
    }
    InventorySave::RemovePendingReward(*reward(9, Origin::Award));
    EXPECT_EQ(queued(), "21");
    EXPECT_EQ(InventorySave::lastAddedReward()->Uid, 2);

    // No queued reward has id 9, but a mystery box is matched by its origin alone. Above, the same
    // id with the Award origin removed nothing.
    InventorySave::RemovePendingReward(*reward(9, Origin::MysteryBox));
    EXPECT_EQ(queued(), "1");
    EXPECT_FALSE(InventorySave::lastAddedReward());
}

TEST_F(Facades, ANewPlayerCanAdvanceAnAchievement) {
    PlayerSave::SetCurrentMissionProgress(-1, 9);
    PlayerSave::SetCurrentMissionProgress(2, 4);
    // Achievements are stored behind the three missions, so index 6 is achievement 3. The list has
    // to grow to hold it, and the gaps read as 0.
    PlayerSave::SetCurrentMissionProgress(6, 8);
    EXPECT_EQ(PlayerSave::GetCurrentMissionProgress(2), 4);
    EXPECT_EQ(PlayerSave::GetCurrentMissionProgress(3), 0);
    EXPECT_EQ(PlayerSave::GetCurrentMissionProgress(6), 8);
    EXPECT_EQ(PlayerSave::GetCurrentMissionProgress(7), 0);
    EXPECT_EQ(PlayerSave::GetAchievementProgress(3), 8);
}

TEST_F(Facades, ShortListsFromAnOlderGameKeepTheirValues) {
    LoadCloud(R"({"statValues": [0, 5], "mysteryBoxesOpened": [4, 1], "unlockedTrophies": [true]})");
    const auto changed = scene.Record(PlayerSave::statChanged);
    StatTools::IncrementValue(Stat::Diamond);
    // Adding 0 changes nothing, so the only event is the diamond's step from 5 to 6.
    StatTools::AddValue(Stat::VideoAdsWatchedForKeys, 0);
    EXPECT_EQ(changed.Raises(), std::vector{std::tuple(Stat::Diamond, 6)});

    PlayerSave::IncrementMysteryBoxesOpened(MysteryBoxType::Token);
    // The token box counts at index 3, so the loaded list of two grows and fills the gap at index
    // 2 with 0.
    EXPECT_EQ(SaveManager::ActiveSaveGame().cloud().mysteryBoxesOpened, (std::vector{4, 1, 0, 1}));
    PlayerSave::UnlockTrophy(Trophy::tapeBlack);
    // The loaded trophy still counts beside the new one.
    EXPECT_EQ(PlayerSave::GetTrophyAchievementProgressCount(), 2);
}

TEST_F(Facades, ThePlainOutfitIsNeverSeenAndATestTagKeepsItsFirstSegment) {
    UserSave::OutfitSeen(CharacterId::zoe, 0);
    UserSave::OutfitSeen(CharacterId::zoe, 1);
    EXPECT_FALSE(UserSave::IsCharacterOutfitSeen(CharacterId::zoe, 0));
    EXPECT_TRUE(UserSave::IsCharacterOutfitSeen(CharacterId::zoe, 1));
    EXPECT_FALSE(UserSave::IsCharacterOutfitSeen(CharacterId::king, 1));

    QuexAnalyticsSave::QuexAnalyticsAddUnhandledAbTestData("tag", 1);
    // The tag is already there, so the second value is dropped.
    QuexAnalyticsSave::QuexAnalyticsAddUnhandledAbTestData("tag", 2);
    EXPECT_EQ(QuexAnalyticsSave::quexAnalyticsUnhandledAbTestData().at("tag"), "1");
}

}  // namespace
}  // namespace zemlin
