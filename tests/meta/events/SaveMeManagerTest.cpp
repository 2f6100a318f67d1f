/*
 * Checks the rules for reviving within a run: when a revival is offered, how many can be had by
 * video, what the next one costs in keys and what gets reported. SaveMeManager is used through
 * static calls, so its counters and prices are shared by the whole process; each test therefore
 * runs in a fresh one and begins with StartGame. Revives then raise the counters, and
 * ResetSaveMeForNewRun, or the report sent when the menu shows, puts them back for the next run.
 */
#include <gtest/gtest.h>

#include "../../analytics/FlurryCalls.h"
#include "analytics/Flurry.h"
#include "meta/events/SaveMeManager.h"
#include "run/game/Game.h"
#include "save/facades/InventorySave.h"
#include "save/facades/PlayerSave.h"
#include "save/store/SaveManager.h"
#include "standin/device/DeviceStandIn.h"
#include "support/FreshProcess.h"
#include "support/TestScene.h"

namespace zemlin {
namespace {

using Click = SaveMeManager::ClickAction;

// The reset comes last, so a test starts with the key price at 1 and no video revives used,
// whatever ran before it. The default of 0 completed runs stands for a player who gets no offer
// yet.
void StartGame(int completedRuns = 0) {
    DeviceStandIn::Install();
    SaveManager::Init();
    PlayerSave::SetCompletedRunCount(completedRuns);
    SaveMeManager::ResetSaveMeForNewRun();
}

// With no completed run there is no offer; from 1 to 4 runs only videos are allowed, and from 5 on
// keys as well. That is why three watched videos end the offer at 4 runs but not at 5, where the
// player can still pay.
TEST(SaveMeManager, OffersARevivalOnlyAfterAFirstCompletedRunAndAtFirstByVideo) {
    const struct {
        int completedRuns;
        int videoRevivesSoFar;
        bool offered;
        bool introductionOnly;
    } cases[] = {
        {0, 0, false, false}, {1, 0, true, true},  {4, 0, true, true},
        {4, 3, false, true},  {5, 0, true, false}, {5, 3, true, false},
    };
    for (const auto& [completedRuns, videoRevivesSoFar, offered, introductionOnly] : cases) {
        InFreshProcess([&] {
            StartGame(completedRuns);
            // These revives must follow StartGame, as its reset would give the video allowance
            // back.
            for (int revive = 0; revive < videoRevivesSoFar; ++revive) {
                SaveMeManager::OnFinishedWatchingVideo("SaveMePopup");
            }
            EXPECT_EQ(SaveMeManager::CanQueueSaveMePopup(), offered) << completedRuns << " " << videoRevivesSoFar;
            EXPECT_EQ(SaveMeManager::IsOnlyIntroductionVideosAllowed(), introductionOnly) << completedRuns;
        });
    }
}

TEST(SaveMeManager, AllowsThreeVideoRevivesARun) {
    InFreshProcess([] {
        StartGame(6);
        for (int revive = 0; revive < 3; ++revive) {
            EXPECT_TRUE(SaveMeManager::IsReviveWithAdsAvailable()) << revive;
            SaveMeManager::OnFinishedWatchingVideo("SaveMePopup");
        }
        // Three is the limit: the loop finds a video available before the first, second and third
        // revive, and none is left for a fourth until the reset.
        EXPECT_FALSE(SaveMeManager::IsReviveWithAdsAvailable());
        SaveMeManager::ResetSaveMeForNewRun();
        EXPECT_TRUE(SaveMeManager::IsReviveWithAdsAvailable());
    });
}

TEST(SaveMeManager, DoublesTheKeyPriceAfterKeyRevivesOnly) {
    InFreshProcess([] {
        StartGame(6);
        std::vector<int> prices;
        // The price is read before each click, so the list holds what that click would cost: 1, 2,
        // 4, then 4 again because the ad between left it alone, and 8 after the last key revive.
        for (const Click click : {Click::SpendKeys, Click::SpendKeys, Click::WatchAd, Click::SpendKeys}) {
            prices.push_back(SaveMeManager::GetNumberOfKeysToSaveMe());
            SaveMeManager::IncrementNumberOfUsedKeys(click);
        }
        prices.push_back(SaveMeManager::GetNumberOfKeysToSaveMe());
        EXPECT_EQ(prices, (std::vector{1, 2, 4, 4, 8}));

        // Doubling alone would keep a price of 0 at 0 and make later revives free, so the step up
        // from 0 has to give 1.
        SaveMeManager::_numberOfKeysNeededToRevive = 0;
        SaveMeManager::IncrementNumberOfUsedKeys(Click::SpendKeys);
        EXPECT_EQ(SaveMeManager::GetNumberOfKeysToSaveMe(), 1);
        SaveMeManager::ResetSaveMeForNewRun();
        EXPECT_EQ(SaveMeManager::GetNumberOfKeysToSaveMe(), 1);
    });
}

// A price above the keys held, as a failed count could leave, takes them all and no more.
TEST(SaveMeManager, ARevivePaidInKeysTakesThePriceRevivesAndRaisesTheNext) {
    const struct {
        int keys, price, keysAfter;
    } cases[] = {{5, 1, 4}, {1, 1, 0}, {1, 3, 0}};
    for (const auto& [keys, price, keysAfter] : cases) {
        InFreshProcess([&] {
            StartGame(6);
            InventorySave::SetKeys(keys);
            // Both flags are raised first, so finding them false afterwards shows that
            // SpendKeysToRevive cleared them.
            SaveMeManager::isPurchaseMadeFromIngame = true;
            SaveMeManager::isPurchaseRunningIngame = true;
            SaveMeManager::SpendKeysToRevive(price);
            EXPECT_EQ(InventorySave::keys(), keysAfter) << keys << " " << price;
            EXPECT_EQ(SaveMeManager::reviveCountInCurrentRun(), 1);
            // The next price grows from the manager's own count, not from the price passed in:
            // even the case that charges 3 goes from 1 to 2.
            EXPECT_EQ(SaveMeManager::GetNumberOfKeysToSaveMe(), 2);
            EXPECT_FALSE(SaveMeManager::isPurchaseMadeFromIngame);
            EXPECT_FALSE(SaveMeManager::isPurchaseRunningIngame);
        });
    }
}

TEST(SaveMeManager, ReportsEachChoiceAndTheRunsRevivesWhenTheMenuShows) {
    InFreshProcess([] {
        StartGame(6);
        TestScene scene;
        Flurry::StartSession("KEY");
        FlurryCalls calls;
        // The price is set directly and IncrementNumberOfUsedKeys is not called, so both the click
        // and the end of the run report 4 rather than a doubled 8.
        SaveMeManager::_numberOfKeysNeededToRevive = 4;
        SaveMeManager::PostSaveMeClickEvent(Click::SpendKeys);
        SaveMeManager::IncrementRevivalCountInCurrentRun();
        Game::OnMenuScreenShown.Raise();

        std::vector<std::string> sent;
        for (const Sent& call : calls.Take()) {
            if (call.name == "Save Me clicked" || call.name == "End of run") {
                sent.push_back(call.name + " " + call.parameters);
            }
        }
        ASSERT_EQ(sent.size(), 2u);
        EXPECT_EQ(sent[0], R"(Save Me clicked {"Action;KeysVideo":"KeysVideo;4"})");
        EXPECT_EQ(sent[1], R"(End of run {"Number of revives":"1","Used video":"0","Keys Spent":"4"})");

        // The report reset the run: the next one reports no video offered and no keys.
        Game::OnMenuScreenShown.Raise();
        // Take has to hand over just the calls made since the last Take; otherwise the first
        // report, with its 1 revive and 4 keys, would be compared here too.
        for (const Sent& call : calls.Take()) {
            if (call.name == "End of run") {
                EXPECT_EQ(call.parameters,
                          R"({"Number of revives":"0","Used video":"Video not available","Keys Spent":"0"})");
            }
        }
        EXPECT_EQ(SaveMeManager::GetNumberOfKeysToSaveMe(), 1);
    });
}

}  // namespace
}  // namespace zemlin
