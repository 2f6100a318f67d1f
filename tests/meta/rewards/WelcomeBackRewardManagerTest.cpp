/*
 * Checks when a returning player is welcomed back, and with what. The manager notes the last known
 * server time when the player goes offline, and compares it with the first server time that
 * arrives afterwards. Pausing the game or failing to download the settings counts as going
 * offline. The remaining tests cover the reward taken from the settings, the random bonus items,
 * and the item button that passes its prize on to RewardManager.
 */
#include <gtest/gtest.h>

#include "../../data/settings/SettingsServer.h"
#include "engine/app/Frame.h"
#include "engine/platform/Folders.h"
#include "meta/rewards/CelebrationReward.h"
#include "meta/rewards/RewardManager.h"
#include "meta/rewards/WelcomeBackRewardItemButton.h"
#include "meta/rewards/WelcomeBackRewardItemPayload.h"
#include "meta/rewards/WelcomeBackRewardManager.h"
#include "save/facades/InventorySave.h"
#include "save/facades/UserSave.h"
#include "save/store/SaveManager.h"
#include "standin/device/DeviceStandIn.h"
#include "support/CapturedConsole.h"
#include "support/FreshProcess.h"
#include "support/ScratchFolder.h"
#include "support/TestScene.h"

namespace zemlin {
namespace {

const DateTime LEFT(2026, 6, 1, 12, 0, 0, DateKind::Utc);

// The save has to be loaded before the manager starts, since the manager's offline state is kept
// there.
void StartGame() {
    DeviceStandIn::Install();
    SaveManager::Init();
    WelcomeBackRewardManager::Init();
}

TEST(WelcomeBackRewardManager, IsDueAfterSeventyTwoHoursOfServerTimeAway) {
    // The limit itself counts as long enough: 71.9 hours are too few and exactly 72 are enough.
    const struct {
        double hoursAway;
        bool due;
    } cases[] = {{71.9, false}, {72, true}, {24 * 30, true}};
    for (const auto& [hoursAway, due] : cases) {
        InFreshProcess([&] {
            StartGame();
            // This time has to be known before the player goes offline, because it is what gets
            // stored as the moment of leaving.
            UserSave::SetLastKnownServerTime(LEFT);
            WelcomeBackRewardManager::OnPlayerWentOffline();
            EXPECT_TRUE(UserSave::isOffline());
            EXPECT_EQ(UserSave::serverTimeWhenWentOffline(), LEFT);

            // The arrival of a new server time is what settles the question and ends the offline
            // state; the device clock plays no part.
            UserSave::SetLastKnownServerTime(LEFT + Duration::Hours(hoursAway));
            EXPECT_EQ(WelcomeBackRewardManager::shouldShowWelcomeBackRewardPopupInThisSession(), due) << hoursAway;
            EXPECT_FALSE(UserSave::isOffline());

            // Only the first server time after coming back counts.
            UserSave::SetLastKnownServerTime(LEFT + Duration::Hours(1000));
            EXPECT_EQ(WelcomeBackRewardManager::shouldShowWelcomeBackRewardPopupInThisSession(), due) << hoursAway;
        });
    }
}

TEST(WelcomeBackRewardManager, DoesNotWelcomeBackANewPlayerWhoLeftBeforeAnyServerTime) {
    InFreshProcess([] {
        StartGame();
        // DateTime::Min stands for a server time never received. Taken as a real moment of
        // leaving, it would make the absence look thousands of years long and earn a reward.
        ASSERT_EQ(UserSave::lastKnownServerTime(), DateTime::Min());
        WelcomeBackRewardManager::OnPlayerWentOffline();
        UserSave::SetLastKnownServerTime(LEFT);
        EXPECT_FALSE(WelcomeBackRewardManager::shouldShowWelcomeBackRewardPopupInThisSession());
        EXPECT_FALSE(UserSave::isOffline());
    });
}

TEST(WelcomeBackRewardManager, RemembersGoingOfflineOnPauseWhenTheGameIsEndedThere) {
    const ScratchFolder folder;
    InFreshProcess([&] {
        Folders::SetData(folder.Path());
        TestScene scene;
        StartGame();
        UserSave::SetLastKnownServerTime(LEFT);
        // The save is written before the pause, so the offline mark found after the restart must
        // have been stored by the pause itself.
        SaveManager::Save();
        Frame::SetPaused(true);
    });
    InFreshProcess([&] {
        Folders::SetData(folder.Path());
        StartGame();
        EXPECT_TRUE(UserSave::isOffline());
        EXPECT_EQ(UserSave::serverTimeWhenWentOffline(), LEFT);
        // 80 hours are past the limit of 72, so the absence is counted across the restart.
        UserSave::SetLastKnownServerTime(LEFT + Duration::Hours(80));
        EXPECT_TRUE(WelcomeBackRewardManager::shouldShowWelcomeBackRewardPopupInThisSession());
    });
}

TEST(WelcomeBackRewardManager, CountsAFailedSettingsDownloadAsGoingOffline) {
    InFreshProcess([] {
        SettingsServer server;
        StartGame();
        UserSave::SetLastKnownServerTime(LEFT);
        // The status 500 makes the download fail, which is the only sign of being offline in this
        // test.
        server.Answer("", 500);
        EXPECT_TRUE(UserSave::isOffline());
        EXPECT_EQ(UserSave::serverTimeWhenWentOffline(), LEFT);
    });
}

TEST(WelcomeBackRewardManager, TakesItsRewardFromTheSettingsAndFallsBackOnAnUnknownType) {
    // Type and amount have separate defaults, keys and 3, so the first row changes the amount
    // alone. Names must match exactly: "Coins" and a bare number are refused, and so is _notset,
    // although it is a value of the type.
    const struct {
        std::string settings;
        CelebrationRewardType type;
        int amount;
        int errors;
    } cases[] = {
        {"[welcome_back_reward_amount] 5", CelebrationRewardType::keys, 5, 0},
        {"[welcome_back_reward_type] coins\n[welcome_back_reward_amount] 2500", CelebrationRewardType::coins, 2500, 0},
        {"[welcome_back_reward_type] Coins", CelebrationRewardType::keys, 3, 1},
        {"[welcome_back_reward_type] bananas", CelebrationRewardType::keys, 3, 1},
        {"[welcome_back_reward_type] 42", CelebrationRewardType::keys, 3, 1},
        {"[welcome_back_reward_type] _notset", CelebrationRewardType::keys, 3, 1},
    };
    for (const auto& [settings, type, amount, errors] : cases) {
        InFreshProcess([&] {
            SettingsServer server;
            StartGame();
            server.Publish(settings);
            // Capturing begins after the settings are published, so the count covers the two
            // getters, which together report a bad type once.
            const CapturedConsole console;
            EXPECT_EQ(WelcomeBackRewardManager::welcomeBackRewardType(), type) << settings;
            EXPECT_EQ(WelcomeBackRewardManager::welcomeBackRewardAmount(), amount) << settings;
            EXPECT_EQ(console.CountOf("[WelcomeBackRewardManager]"), errors) << settings;
        });
    }
}

TEST(WelcomeBackRewardManager, DrawsEveryBonusItemInTurn) {
    std::vector<int> seen(WelcomeBackRewardManager::_bonusOfferItems.size());
    for (int draw = 0; draw < 500; ++draw) {
        const WelcomeBackRewardItem item = WelcomeBackRewardManager::GetRandomBonusOfferItem();
        for (std::size_t index = 0; index < seen.size(); ++index) {
            const WelcomeBackRewardItem& listed = WelcomeBackRewardManager::_bonusOfferItems[index];
            // An item is recognised by its three values, as the draw gives no index.
            if (listed.amount == item.amount && listed.itemType == item.itemType &&
                listed.upgradeType == item.upgradeType) {
                ++seen[index];
            }
        }
    }
    for (std::size_t index = 0; index < seen.size(); ++index) {
        // The random source is not fixed here, so the bound is kept low: it shows that no item is
        // left out, not that all are equally likely.
        EXPECT_GT(seen[index], 30) << index;
    }
}

TEST(WelcomeBackRewardItemPayload, ShowsAndGivesTheAmountTimesItsOffer) {
    WelcomeBackRewardItemPayload payload({250, CelebrationRewardType::coins, {}});
    payload.offerMultiplier = 4;
    EXPECT_EQ(payload.multipliedItemAmount(), 1000);
    // New values replace the item but leave the multiplier alone, so 2 hoverboards become 2 * 4 =
    // 8.
    payload.UpdateItemValues({2, CelebrationRewardType::powerup, UpgradeType::hoverboard});
    EXPECT_EQ(payload.multipliedItemAmount(), 8);
    EXPECT_EQ(payload.offerMultiplier, 4);
}

TEST(WelcomeBackRewardItemButton, GivesATappedFreeItemThroughTheRewardQueue) {
    InFreshProcess([] {
        DeviceStandIn::Install();
        SaveManager::Init();
        TestScene scene;
        const Ref<WelcomeBackRewardItemButton> button = scene.Add<WelcomeBackRewardItemButton>();
        auto payload = MakeShared<WelcomeBackRewardItemPayload>(
            WelcomeBackRewardItem{2, CelebrationRewardType::powerup, UpgradeType::headstart2000});
        payload->offerMultiplier = 4;
        std::vector<std::string> happened;
        payload->OnButtonClicked = Unowned([&](WelcomeBackRewardItemPayload&) { happened.push_back("clicked"); });
        payload->OnItemGiven = Unowned([&] { happened.push_back("given"); });
        button->Setup(payload);
        EXPECT_EQ(button->currentItemState(), WelcomeBackRewardItemButton::ItemState::FreeItem);

        button->OnClicked();
        // The click is announced before the item is given, and listeners may depend on that order.
        EXPECT_EQ(happened, (std::vector<std::string>{"clicked", "given"}));
        ASSERT_EQ(RewardManager::rewardsToUnlockCount(), 1);
        const Shared<CelebrationReward> reward = InventorySave::pendingRewards().front();
        EXPECT_EQ(reward->CelebrationRewardOrigin, CelebrationRewardOrigin::UnlockItem);
        EXPECT_EQ(reward->rewardType, CelebrationRewardType::powerup);
        EXPECT_EQ(reward->upgradeType, UpgradeType::headstart2000);
        // The queued amount is already multiplied, 2 * 4 = 8, so the payout must not apply the
        // offer again.
        EXPECT_EQ(reward->amount, 8);
        EXPECT_EQ(reward->unlockItemSource, UnlockItemSource::WelcomeBackFreeReward);
        EXPECT_EQ(reward->quexAnalyticsSourceMetaOrNull, "WelcomeBackFreeReward");

        // The button shares this payload, so the change reaches it without another Setup; the
        // state is checked after the item values are updated.
        payload->requiresWatchingAdForItem = true;
        button->UpdateItemValues({1000, CelebrationRewardType::coins, {}});
        EXPECT_EQ(button->currentItemState(), WelcomeBackRewardItemButton::ItemState::WatchAdForItem);
        EXPECT_EQ(button->payload()->multipliedItemAmount(), 4000);
    });
}

}  // namespace
}  // namespace zemlin
