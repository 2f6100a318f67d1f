/*
 * Checks the queue of rewards that wait to be celebrated and paid out. AddRewardToUnlock takes a
 * finished record or rolls a box from its origin, gives the record an id, trims useless tokens and
 * inserts it by the priority of its origin. GetRewardsToUnlockForCelebration then picks what to
 * show, and RewardPaidOut takes a reward off the list. The queue lives in the save while the next
 * id and the last added reward belong to the running game, so each test that changes them has its
 * own process.
 */
#include <gtest/gtest.h>

#include "data/catalogues/Characters.h"
#include "engine/platform/Folders.h"
#include "meta/rewards/CelebrationReward.h"
#include "meta/rewards/RewardManager.h"
#include "save/facades/InventorySave.h"
#include "save/facades/PlayerSave.h"
#include "save/ownership/CharacterManager.h"
#include "save/store/SaveManager.h"
#include "support/CapturedConsole.h"
#include "support/FreshProcess.h"
#include "support/FreshSave.h"
#include "support/ScratchFolder.h"
#include "support/TestScene.h"

namespace zemlin {
namespace {

using Origin = CelebrationRewardOrigin;

Shared<CelebrationReward> Reward(Origin origin, CelebrationRewardType type = CelebrationRewardType::coins,
                                 int amount = 100) {
    return CelebrationReward::Of(origin, type, amount);
}

std::vector<Origin> PendingOrigins() {
    std::vector<Origin> origins;
    for (const Shared<CelebrationReward>& reward : InventorySave::pendingRewards()) {
        origins.push_back(reward->CelebrationRewardOrigin);
    }
    return origins;
}

TEST(RewardManager, KeepsThePendingListInTheOrderOfOrigins) {
    InFreshProcess([] {
        StartSave();
        // The origins are added out of order on purpose, so that plain appending could not produce
        // the expected list.
        for (const Origin origin : {Origin::Award, Origin::MysteryBoxMini, Origin::UnlockItem, Origin::NewHighScore,
                                    Origin::WeeklyChallengeNormal, Origin::BoardUnlock, Origin::TokenMysteryBox}) {
            RewardManager::AddRewardToUnlock(Reward(origin));
        }
        const std::vector<Origin> expected = {
            Origin::NewHighScore,   Origin::BoardUnlock,     Origin::WeeklyChallengeNormal,
            Origin::MysteryBoxMini, Origin::TokenMysteryBox, Origin::Award,
            Origin::UnlockItem};
        EXPECT_EQ(PendingOrigins(), expected);
        EXPECT_EQ(RewardManager::GetPendingRewardPriority(Origin::Award), 14);
        EXPECT_EQ(RewardManager::GetPendingRewardPriority(Origin::WeeklyChallengeTokenMysteryBox), 12);
    });
}

TEST(RewardManager, IgnoresRecordsWithoutOriginOrType) {
    InFreshProcess([] {
        StartSave();
        TestScene scene;
        // Recording starts before anything is added, so an event raised by mistake would be
        // counted.
        const auto added = scene.Record(RewardManager::OnMysteryBoxAddedForUnlock);
        // Each of the two records lacks just one of the fields, which shows that either gap is
        // enough to be turned away.
        RewardManager::AddRewardToUnlock(Reward(Origin::Notset));
        RewardManager::AddRewardToUnlock(Reward(Origin::UnlockItem, CelebrationRewardType::_notset));
        EXPECT_EQ(RewardManager::rewardsToUnlockCount(), 0);
        EXPECT_EQ(added.Count(), 0);
    });
}

TEST(RewardManager, QueuesOneRecordOnceAndAnnouncesItOnce) {
    InFreshProcess([] {
        StartSave();
        TestScene scene;
        const auto added = scene.Record(RewardManager::OnMysteryBoxAddedForUnlock);
        const Shared<CelebrationReward> reward = Reward(Origin::UnlockItem);
        RewardManager::AddRewardToUnlock(reward);
        // The id is handed out while adding, so it is noted here to prove that the second call
        // does not replace it.
        const std::int64_t uid = reward->Uid;
        RewardManager::AddRewardToUnlock(reward);
        EXPECT_GT(uid, 0);
        EXPECT_EQ(reward->Uid, uid);
        EXPECT_EQ(RewardManager::rewardsToUnlockCount(), 1);
        EXPECT_EQ(added.Count(), 1);

        // A record that comes in with the id of a queued one, even 0, gets an id of its own but waits no second time.
        InventorySave::pendingRewards().front()->Uid = 0;
        const Shared<CelebrationReward> clash = Reward(Origin::UnlockItem);
        RewardManager::AddRewardToUnlock(clash);
        EXPECT_GT(clash->Uid, 0);
        EXPECT_EQ(RewardManager::rewardsToUnlockCount(), 1);
    });
}

TEST(RewardManager, GivesTheChosenIdToTheNextRewardOnly) {
    InFreshProcess([] {
        StartSave();
        // The chosen id is used up by the first reward added, after which the field returns to
        // NO_REWARD_UID and ids are generated again.
        RewardManager::SetNextRewardUid(777);
        const Shared<CelebrationReward> first = Reward(Origin::UnlockItem);
        const Shared<CelebrationReward> second = Reward(Origin::UnlockItem);
        RewardManager::AddRewardToUnlock(first);
        RewardManager::AddRewardToUnlock(second);
        EXPECT_EQ(first->Uid, 777);
        EXPECT_NE(second->Uid, 777);
        EXPECT_EQ(RewardManager::_nextRewardUid, RewardManager::NO_REWARD_UID);
    });
}

TEST(RewardManager, CutsTokensToWhatTheCharacterStillNeeds) {
    InFreshProcess([] {
        StartSave();
        const CharacterId character = CharacterId::tricky;
        const int needed = CharacterManager::AmountOfUsefulTokens(character);
        // The test sets the collected count to needed - 2, which has to stay above zero to be a
        // sensible start.
        ASSERT_GT(needed, 2);
        InventorySave::collectedCharacterTokens()[character] = needed - 2;
        const Shared<CelebrationReward> reward = Reward(Origin::MysteryBox, CelebrationRewardType::token, 5);
        reward->characterId = character;
        RewardManager::AddRewardToUnlock(reward);
        // Two tokens are still missing, so the five offered are cut to two in the caller's own
        // record.
        EXPECT_EQ(reward->amount, 2);

        const Shared<CelebrationReward> useless = Reward(Origin::MysteryBox, CelebrationRewardType::token, 3);
        useless->characterId = character;
        InventorySave::collectedCharacterTokens()[character] = needed;
        RewardManager::AddRewardToUnlock(useless);
        // A reward whose tokens are all useless is cut to 0 but still queued, so the count below
        // is 2 and code that pays out must cope with an amount of 0.
        EXPECT_EQ(useless->amount, 0);
        EXPECT_EQ(RewardManager::rewardsToUnlockCount(), 2);
    });
}

TEST(RewardManager, RollsABoxNamedByItsOriginAndKeepsItsSource) {
    InFreshProcess([] {
        StartSave();
        // This overload rolls the box itself, here a normal one, and copies the analytics source
        // into the record that it queues.
        RewardManager::AddRewardToUnlock(Origin::WeeklyChallengeMysteryBox, ObtainableItemSource::MissionCompleted,
                                         "Hunt", std::string("week 3"));
        ASSERT_EQ(RewardManager::rewardsToUnlockCount(), 1);
        const Shared<CelebrationReward> reward = InventorySave::pendingRewards().front();
        EXPECT_EQ(reward->CelebrationRewardOrigin, Origin::WeeklyChallengeMysteryBox);
        EXPECT_EQ(reward->rewardType, CelebrationRewardType::coins);  // A new player's first normal box.
        EXPECT_EQ(reward->amount, 1000);
        EXPECT_EQ(reward->tarvoAnalyticsSourceId, "Hunt");
        EXPECT_EQ(reward->quexAnalyticsSourceMetaOrNull, "week 3");
        EXPECT_EQ(reward->quexAnalyticsSource, ObtainableItemSource::MissionCompleted);
        EXPECT_EQ(reward->quexAnalyticsSourceId, -1);
        // A box from a weekly challenge counts towards the same total as an ordinary normal box,
        // and so moves the player along the same script.
        EXPECT_EQ(PlayerSave::GetMysteryBoxesOpened(MysteryBoxType::Normal), 1);

        // These origins are not rolled here. That includes CharacterEventSuperMysteryBox, although
        // IsRewardMysteryBox does call it a box.
        for (const Origin notABox : {Origin::CharacterEventSuperMysteryBox, Origin::Award, Origin::UnlockItem}) {
            RewardManager::AddRewardToUnlock(notABox, ObtainableItemSource::None, "", std::nullopt);
        }
        EXPECT_EQ(RewardManager::rewardsToUnlockCount(), 1);
    });
}

TEST(RewardManager, RevealsOnlyTheLastRewardUnlessAllMayCome) {
    InFreshProcess([] {
        StartSave();
        const Shared<CelebrationReward> first = Reward(Origin::MysteryBox);
        const Shared<CelebrationReward> second = Reward(Origin::SuperMysteryBox);
        RewardManager::AddRewardToUnlock(first);
        RewardManager::AddRewardToUnlock(second);
        // By default a celebration shows the reward added last and leaves older ones waiting.
        EXPECT_EQ(RewardManager::GetRewardsToUnlockForCelebration(), std::vector{second});

        RewardManager::canShowMultipleQueuedCelebrations = true;
        EXPECT_EQ(RewardManager::GetRewardsToUnlockForCelebration(), (std::vector{second, first}));

        RewardManager::canShowMultipleQueuedCelebrations = false;
        RewardManager::RewardPaidOut(second);
        // The first reward was never paid out, yet it is not offered: with the flag off, the one
        // due is the last one added, and that has gone.
        EXPECT_TRUE(RewardManager::GetRewardsToUnlockForCelebration().empty());
    });
}

TEST(RewardManager, TakesAPaidRewardOffTheListWithoutPayingIt) {
    InFreshProcess([] {
        StartSave();
        TestScene scene;
        const auto paid = scene.Record(RewardManager::OnRewardPaidOut);
        const Shared<CelebrationReward> reward = Reward(Origin::UnlockItem, CelebrationRewardType::coins, 500);
        RewardManager::AddRewardToUnlock(reward);
        // The balance is read after queueing and before the payout, so the comparison covers
        // RewardPaidOut alone. Handing over the coins is left to its caller.
        const int coins = InventorySave::coins();
        RewardManager::RewardPaidOut(reward);
        EXPECT_EQ(RewardManager::rewardsToUnlockCount(), 0);
        EXPECT_EQ(InventorySave::coins(), coins);
        ASSERT_EQ(paid.Count(), 1);
        EXPECT_EQ(std::get<0>(paid.Raises().front()), reward);
    });
}

TEST(RewardManager, TellsBoxesFromPlainPrizes) {
    using enum MysteryBoxType;
    // The two functions disagree about MysteryBoxMini: it has a box type of its own, but does not
    // count as a mystery box.
    const struct {
        Origin origin;
        bool isBox;
        MysteryBoxType kind;
    } cases[] = {
        {Origin::MysteryBox, true, Normal},
        {Origin::WeeklyChallengeMysteryBox, true, Normal},
        {Origin::SuperMysteryBox, true, Super},
        {Origin::WeeklyChallengeSuperMysteryBox, true, Super},
        {Origin::CharacterEventSuperMysteryBox, true, Super},
        {Origin::MysteryBoxMini, false, Mini},
        {Origin::TokenMysteryBox, true, Token},
        {Origin::WeeklyChallengeTokenMysteryBox, true, Token},
    };
    for (const auto& [origin, isBox, kind] : cases) {
        EXPECT_EQ(RewardManager::IsRewardMysteryBox(*Reward(origin)), isBox) << EnumName(origin);
        EXPECT_EQ(RewardManager::ConvertRewardOriginToBoxType(origin), kind) << EnumName(origin);
    }
    // The console is captured after the loop, so the single message belongs to Award, which is
    // reported and then treated as Normal.
    const CapturedConsole console;
    EXPECT_EQ(RewardManager::ConvertRewardOriginToBoxType(Origin::Award), Normal);
    EXPECT_EQ(console.CountOf("Unhandled reward origin Award received when converting to box type."), 1);
}

TEST(RewardManager, KeepsPendingRewardsAcrossARestart) {
    // The folder is created outside both processes, so what the first one saves is still there for
    // the second.
    const ScratchFolder folder;
    InFreshProcess([&] {
        // The data folder has to be set before the save is opened, or the save would be looked for
        // elsewhere.
        Folders::SetData(folder.Path());
        StartSave();
        // The rewards go in against their priority, so the order read back below is the sorted one
        // and not that of adding.
        RewardManager::AddRewardToUnlock(Reward(Origin::WeeklyChallengeNormal, CelebrationRewardType::keys, 4));
        RewardManager::AddRewardToUnlock(Reward(Origin::NewHighScore, CelebrationRewardType::highscore, 1));
        SaveManager::Save();
    });
    InFreshProcess([&] {
        Folders::SetData(folder.Path());
        StartSave();
        EXPECT_EQ(PendingOrigins(), (std::vector{Origin::NewHighScore, Origin::WeeklyChallengeNormal}));
        // The high score is pending too, but it is not a weekly challenge reward and is left out.
        const auto hunt = RewardManager::GetWeeklyHuntRewardsToUnlock();
        ASSERT_EQ(hunt.size(), 1u);
        EXPECT_EQ(hunt.front()->amount, 4);
        // Nothing was added in this run of the game, so no single reward is due for a celebration.
        EXPECT_TRUE(RewardManager::GetRewardsToUnlockForCelebration().empty());
    });
}

}  // namespace
}  // namespace zemlin
