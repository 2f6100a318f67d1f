/*
 * Checks which prize each watched video pays and how the place in the prize lists survives a
 * reload. A player first goes through a fixed introduction of 20 prizes, then through a pool of 20
 * shuffled by a saved seed, while daily keys can step in ahead of both. Tests set the saved
 * indexes, seed or server time, call DebugReload where the manager has to read the save anew, and
 * pay prizes through PrizeGame::Watch. Prizes are compared by their analytics names, so "Keys_3"
 * tells the daily keys from the plain "Keys" of the lists.
 */
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "../data/settings/SettingsServer.h"
#include "ads/VideoAdPrizeManager.h"
#include "ads/prizes/VideoAdPrizePools.h"
#include "engine/platform/Folders.h"
#include "engine/runtime/time/WallClock.h"
#include "meta/rewards/CelebrationReward.h"
#include "meta/rewards/RewardManager.h"
#include "save/facades/AdsSave.h"
#include "save/facades/UserSave.h"
#include "save/store/SaveManager.h"
#include "support/FreshProcess.h"
#include "support/ScratchFolder.h"

namespace zemlin {
namespace {

using enum VideoAdPrizeType;

/// A phone with a fresh save, whose settings server has published nothing.
struct PrizeGame {
    PrizeGame() {
        Folders::SetData(data.Path());
        DeviceStandIn::Install();
        SaveManager::Init();
    }

    /// Pays the next prize and tells what it was.
    std::string Watch() {
        VideoAdPrizeManager& prizes = VideoAdPrizeManager::instance();
        // The name is taken before the payment, because GiveReward moves on to the next prize.
        const std::string shown = prizes.GetVideoAdPrize()->AsString();
        prizes.GiveReward(UnlockItemSource::VideoAdPrizeHome);
        return shown;
    }

    const ScratchFolder data;
};

// The order in which a new player meets the prizes, worked out from the table of the introduction.
const std::vector<std::string> INTRO = {
    "SuperMysteryBox",
    "Keys",
    "Coins_1000",
    "MysteryBox",
    "Keys",
    "MiniMysteryBox",
    "Coins_1000",
    "SuperMysteryBox",
    "MysteryBox",
    "Keys",
    "Coins_1000",
    "SuperMysteryBox",
    "Keys",
    "MiniMysteryBox",
    "Coins_1000",
    "SuperMysteryBox",
    "MysteryBox",
    "Coins_1000",
    "Keys",
    "SuperMysteryBox",
};

TEST(VideoAdPrizeManager, ANewPlayerWorksThroughTheIntroductionThenTheShuffledPool) {
    InFreshProcess([] {
        // No server time is set in this test, so no daily keys come between the prizes of the two
        // lists.
        PrizeGame game;
        std::vector<std::string> paid;
        for (int video = 0; video < 20; ++video) {
            paid.push_back(game.Watch());
        }
        EXPECT_EQ(paid, INTRO);
        EXPECT_EQ(VideoAdPrizeManager::instance().prizePoolState(), PrizePoolState::Random);

        // The random pool: 5 super boxes, 3 keys, 2 coin pouches and 10 mini boxes, in the seed's order.
        const int firstSeed = AdsSave::currentVideoAdPrizeSeed();
        const std::vector<Shared<VideoAdPrize>> expected =
            VideoAdPrizePools().GetShuffledCloneOfRandomPrizePool(firstSeed);
        std::map<std::string, int> counts;
        for (int video = 0; video < 20; ++video) {
            EXPECT_EQ(AdsSave::currentRandomVideoAdPrizeIndex(), video);
            const std::string prize = game.Watch();
            EXPECT_EQ(prize, expected[video]->AsString()) << video;
            ++counts[prize];
        }
        EXPECT_EQ(counts, (std::map<std::string, int>{
                              {"SuperMysteryBox", 5}, {"Keys", 3}, {"Coins_1000", 2}, {"MiniMysteryBox", 10}}));
        // After the prize at index 19 the place wraps round to 0. The two counters below take in
        // the introduction as well: 20 + 20 = 40.
        EXPECT_EQ(AdsSave::currentRandomVideoAdPrizeIndex(), 0);
        EXPECT_EQ(AdsSave::videosWatchedSinceDailyKeys(), 40);
        EXPECT_EQ(RewardManager::rewardsToUnlockCount(), 40);
    });
}

TEST(VideoAdPrizeManager, OneSeedGivesOneOrderOfTheRandomPool) {
    // Works on the pools alone, without manager or save, so it needs no process of its own.
    const auto order = [](int seed) {
        std::vector<std::string> names;
        for (const Shared<VideoAdPrize>& prize : VideoAdPrizePools().GetShuffledCloneOfRandomPrizePool(seed)) {
            names.push_back(prize->AsString());
        }
        return names;
    };
    EXPECT_EQ(order(1234), order(1234));
    EXPECT_NE(order(1234), order(98765));
}

TEST(VideoAdPrizeManager, ARestartKeepsTheRandomOrderButShufflesAnewDuringTheIntroduction) {
    InFreshProcess([] {
        PrizeGame game;
        game.Watch();
        const int introSeed = AdsSave::currentVideoAdPrizeSeed();
        // The place in the introduction does not depend on the seed, so the reload may draw a new
        // one while the index stays at 1.
        WallClock::Set(WallClock::Utc() + Duration::Seconds(1.2345));  // A new seed needs new clock ticks.
        VideoAdPrizeManager::DebugReload();
        EXPECT_NE(AdsSave::currentVideoAdPrizeSeed(), introSeed);
        EXPECT_EQ(AdsSave::currentIntroVideoAdPrizeIndex(), 1);

        // The introduction has indexes 0 to 19, so 20 means it is finished and the random pool is
        // in use. From then on the seed must survive a reload, or the saved index 7 would point
        // into a different order and prizes could repeat or be missed. Here the next prize is the
        // eighth of the order for 4711.
        AdsSave::SetCurrentIntroVideoAdPrizeIndex(20);
        AdsSave::SetCurrentRandomVideoAdPrizeIndex(7);
        AdsSave::SetCurrentVideoAdPrizeSeed(4711);
        VideoAdPrizeManager::DebugReload();
        EXPECT_EQ(AdsSave::currentVideoAdPrizeSeed(), 4711);
        EXPECT_EQ(VideoAdPrizeManager::instance().GetVideoAdPrize()->AsString(),
                  VideoAdPrizePools().GetShuffledCloneOfRandomPrizePool(4711)[7]->AsString());
    });
}

TEST(VideoAdPrizeManager, ASavedPlaceOutsideItsListStartsThatListOverForGood) {
    // A negative introduction index restarts the introduction. An index of 20 or more, such as 25,
    // counts as finished and leads to the random pool, where -3, -1 and 25 all lie outside 0 to 19
    // and restart the pool at 0.
    const struct {
        int intro;
        int random;
    } cases[] = {{-2, 0}, {-1, 0}, {20, -3}, {20, 25}, {25, -1}};
    for (const auto& [intro, random] : cases) {
        InFreshProcess([&] {
            SCOPED_TRACE(testing::Message() << intro << ", " << random);
            PrizeGame game;
            AdsSave::SetCurrentIntroVideoAdPrizeIndex(intro);
            AdsSave::SetCurrentRandomVideoAdPrizeIndex(random);
            VideoAdPrizeManager::DebugReload();
            std::vector<std::string> paid;
            // Three prizes are needed to see that the corrected place is also saved. If -2 were
            // only read as 0, the save would go on to -1 and then 0, and the first prize would be
            // paid three times. With the correction saved, the index runs 0, 1, 2 and ends at 3.
            for (int video = 0; video < 3; ++video) {
                paid.push_back(game.Watch());
            }
            if (intro < 20) {
                EXPECT_EQ(paid, std::vector<std::string>(INTRO.begin(), INTRO.begin() + 3));
                EXPECT_EQ(AdsSave::currentIntroVideoAdPrizeIndex(), 3);
            } else {
                std::vector<std::string> expected;
                for (const Shared<VideoAdPrize>& prize :
                     VideoAdPrizePools().GetShuffledCloneOfRandomPrizePool(AdsSave::currentVideoAdPrizeSeed())) {
                    expected.push_back(prize->AsString());
                }
                expected.resize(3);
                EXPECT_EQ(paid, expected);
                EXPECT_EQ(AdsSave::currentRandomVideoAdPrizeIndex(), 3);
            }
        });
    }
}

TEST(VideoAdPrizeManager, PaysTheDailyKeysOncePerServerDate) {
    InFreshProcess([] {
        PrizeGame game;
        EXPECT_FALSE(VideoAdPrizeManager::instance().IsVideoForKeysAvailable()) << "No server time is known yet.";
        UserSave::SetLastKnownServerTime(DateTime(2026, 6, 15, 9, 30, 0, DateKind::Utc));
        EXPECT_EQ(game.Watch(), "Keys_3");
        EXPECT_EQ(game.Watch(), "SuperMysteryBox") << "The daily keys take no step of the introduction.";
        // Still the same date, so the introduction goes on with its second prize. Two minutes
        // later the date has changed and the keys are due again: the calendar date counts, not a
        // span of 24 hours.
        UserSave::SetLastKnownServerTime(DateTime(2026, 6, 15, 23, 59, 0, DateKind::Utc));
        EXPECT_EQ(game.Watch(), "Keys");
        UserSave::SetLastKnownServerTime(DateTime(2026, 6, 16, 0, 1, 0, DateKind::Utc));
        EXPECT_EQ(game.Watch(), "Keys_3");
        // The time noted is the server's, not that of the phone's clock.
        EXPECT_EQ(UserSave::lastTimeAVideoForKeysWasSeen(), DateTime(2026, 6, 16, 0, 1, 0, DateKind::Utc));

        // All four payments are queued, the two from the introduction and the two of daily keys,
        // yet this call hands out a single reward to celebrate. Its source text comes from the
        // VideoAdPrizeHome that Watch passes to GiveReward.
        EXPECT_EQ(RewardManager::rewardsToUnlockCount(), 4);
        const auto rewards = RewardManager::GetRewardsToUnlockForCelebration();
        ASSERT_EQ(rewards.size(), 1u);
        EXPECT_EQ(rewards.back()->rewardType, CelebrationRewardType::keys);
        EXPECT_EQ(rewards.back()->amount, 3);
        EXPECT_EQ(rewards.back()->CelebrationRewardOrigin, CelebrationRewardOrigin::UnlockItem);
        EXPECT_EQ(rewards.back()->quexAnalyticsSourceMetaOrNull, "VideoAdPrizeHome");
    });
}

TEST(VideoAdPrizeManager, ASettingOfNoKeysSwitchesTheDailyPrizeOff) {
    InFreshProcess([] {
        SettingsServer server;
        SaveManager::Init();
        server.Publish("[keys_rewarded_for_video_ad] 0");
        // With a server time known and no keys paid yet, only the setting of 0 can make the daily
        // prize unavailable. The next prize is then the first of the introduction.
        UserSave::SetLastKnownServerTime(DateTime(2026, 6, 15, 9, 30, 0, DateKind::Utc));
        EXPECT_FALSE(VideoAdPrizeManager::instance().IsVideoForKeysAvailable());
        EXPECT_EQ(VideoAdPrizeManager::instance().GetVideoAdPrize()->prizeType, SuperMysteryBox);
    });
}

TEST(VideoAdPrize, AnalyticsNamesCarryAmountsFromTwoUp) {
    // An amount of 1 leaves the bare name, while 3 is appended as "_3". DailyVideoPrize shares the
    // name "Keys" with the ordinary key prize, so between the two only the amount makes a
    // difference.
    const struct {
        VideoAdPrizeType type;
        int amount;
        const char* name;
    } cases[] = {
        {Coins, 1000, "Coins_1000"},           {Keys, 1, "Keys"},     {DailyVideoPrize, 3, "Keys_3"},
        {MiniMysteryBox, 1, "MiniMysteryBox"}, {NotSet, 1, "NotSet"},
    };
    for (const auto& [type, amount, name] : cases) {
        EXPECT_EQ(VideoAdPrize(type, amount).AsString(), name);
    }
}

TEST(VideoAdPrize, APrizeOfNoKindQueuesNothing) {
    InFreshProcess([] {
        PrizeGame game;
        // Even without a kind a reward object comes back, marked Notset, so callers can read its
        // origin. GiveReward must still keep it out of the queue, which is why the count below
        // stays at 0.
        const Shared<CelebrationReward> reward = VideoAdPrize(NotSet, 1).CreateCelebrationReward();
        EXPECT_EQ(reward->CelebrationRewardOrigin, CelebrationRewardOrigin::Notset);
        VideoAdPrize(NotSet, 1).GiveReward(UnlockItemSource::VideoAdPrizeEarn);
        EXPECT_EQ(RewardManager::rewardsToUnlockCount(), 0);
    });
}

}  // namespace
}  // namespace zemlin
