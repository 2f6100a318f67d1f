/*
 * Drives the awards through game events and saved statistics and checks how their progress, tiers
 * and payouts follow. Two tiers matter throughout: the progress tier runs ahead as goals are met,
 * while the active tier is the one still to be paid and moves on with RewardPayedOut. awardState
 * answers for the active tier, so an award can be collectible while its progress is already
 * further on. Whether a statistic is set before or after InitAwards matters too, since some awards
 * count from the value found then. Cases that need untouched global state run in a process of
 * their own.
 */
#include <gtest/gtest.h>

#include "AwardsGame.h"
#include "data/options/AgeRestriction.h"
#include "engine/runtime/time/WallClock.h"
#include "meta/awards/AwardsManager.h"
#include "meta/hunts/WordHuntManager.h"
#include "meta/missions/MissionsManager.h"
#include "powerups/modifiers/SuperSneakers.h"
#include "run/character/Character.h"
#include "run/game/Game.h"
#include "run/stats/GameStats.h"
#include "save/facades/PlayerSave.h"
#include "save/facades/UserSave.h"
#include "save/refresh/AppRefreshHandler.h"
#include "save/stats/StatTools.h"
#include "save/store/SaveManager.h"
#include "standin/device/DeviceStandIn.h"
#include "support/FreshProcess.h"
#include "support/TestScene.h"
#include "ui/screens/GameOverScreen.h"

namespace zemlin {
namespace {

class AwardsManagerTest : public testing::Test {
protected:
    // Runs after the scene member is constructed and before any test body, so the tests start with
    // a loaded save and an unrestricted player.
    AwardsManagerTest() { StartGame(); }

    static Award& Built(AwardId id) {
        // The reference points into an award that the manager holds, so it is meant for use while
        // those awards are still the current ones.
        AwardsManager::instance().InitAwards();
        return *AwardsManager::instance().GetAwardForId(id);
    }

    /// A run's score rises by that much, as the in-run display adds it.
    static void Score(int points) {
        GameStats& stats = GameStats::Instance();
        // Points are added as metres, and CalculateScore then brings the score up to date. The
        // totals used here are whole numbers far below 2^24, so the float holds them exactly.
        stats.SetMetersInCurrentGame(stats.MetersInCurrentGame() + static_cast<float>(points));
        stats.CalculateScore();
    }

    TestScene scene;
};

TEST_F(AwardsManagerTest, StartsAFreshPlayerOnBronzeWithOffsetsFromTheStatisticsAndNoBadges) {
    // Set before InitAwards, so these 4 missions become the offset and do not count towards
    // bronze.
    StatTools::SetValue(Stat::MissionCompleted, 4);
    AwardsManager& manager = AwardsManager::instance();
    manager.InitAwards();

    EXPECT_EQ(manager.GetNumberOfNewVisibleAwards(), 0);
    EXPECT_EQ(manager.GetAwardsForState(AwardState::InProgress).size(), 28u);
    for (const auto& [id, progress] : PlayerSave::awardsProgress()) {
        EXPECT_EQ(progress->activeTierType, AwardTierType::Bronze) << EnumName(id);
        EXPECT_EQ(progress->progressTierType, AwardTierType::Bronze) << EnumName(id);
        EXPECT_EQ(progress->currentProgressAwardState, AwardState::InProgress) << EnumName(id);
    }
    EXPECT_EQ(PlayerSave::awardsProgress().at(AwardId::COMPLETE_X_MISSIONS)->statOffset.at(Stat::MissionCompleted), 4);

    Award& missions = Built(AwardId::COMPLETE_X_MISSIONS);
    StatTools::SetValue(Stat::MissionCompleted, 7);
    // 7 - 4 gives 3 missions of 7, or 42.86 percent, which is cut down to 42 and not rounded. At
    // 11 the difference is 7 and bronze is complete.
    EXPECT_EQ(missions.GetProgressAsPercentage(), 42) << "3 of 7, counted from the bronze tier's start";
    StatTools::SetValue(Stat::MissionCompleted, 11);
    EXPECT_EQ(missions.awardState(), AwardState::Collectible);
    EXPECT_EQ(missions.GetProgressAsPercentage(), 100);
    EXPECT_EQ(missions.progressTierType(), AwardTierType::Silver);
}

TEST(AwardsManager, HidesTheSocialNetworksAwardsFromAPlayerUnderTheAgeRestriction) {
    // The fixture is not used here because StartGame would register a grown-up with consent.
    DeviceStandIn::Install();
    SaveManager::Init();
    TestScene scene;
    AgeRestriction::RegisterUserBirthday(DateTime(2020, 1, 1));
    // The rest of the test means nothing unless the birthday really puts the player under the
    // restriction.
    ASSERT_TRUE(AgeRestriction::isRestricted());
    StatTools::SetValue(Stat::CoinsFriends, 200000);
    AwardsManager& manager = AwardsManager::instance();
    manager.InitAwards();

    const auto listed = manager.GetAwardsForState(AwardState::InProgress);
    // Three of the 28 awards drop out of the listing, although they can still be fetched by id as
    // below.
    EXPECT_EQ(listed.size(), 25u);
    for (const Shared<Award>& award : listed) {
        EXPECT_FALSE(award->awardsData().useFacebook) << EnumName(award->awardsData().id);
    }
    const Shared<Award> friends = manager.GetAwardForId(AwardId::COLLECT_X_COINS_FROM_FRIENDS);
    // The 200000 coins would complete every tier for an unrestricted player, as the next test
    // shows.
    EXPECT_EQ(friends->progressTierType(), AwardTierType::Bronze) << "not measured while restricted";
    PlayerSave::awardIsNew()[AwardId::POKE_FRIENDS_X_TIMES] = true;
    PlayerSave::awardIsNew()[AwardId::PICK_X_KEYS_INGAME] = true;
    // Two awards are marked new, but the one about friends is hidden and does not count.
    EXPECT_EQ(manager.GetNumberOfNewVisibleAwards(), 1);
}

TEST_F(AwardsManagerTest, CompletesEveryTierInOneChainAndPaysThemOneAtATime) {
    StatTools::SetValue(Stat::CoinsFriends, 200000);
    Award& friends = Built(AwardId::COLLECT_X_COINS_FROM_FRIENDS);
    EXPECT_EQ(friends.progressTierType(), AwardTierType::Diamond);
    EXPECT_EQ(PlayerSave::awardsProgress().at(AwardId::COLLECT_X_COINS_FROM_FRIENDS)->currentProgressAwardState,
              AwardState::Finished);
    // Progress has run through all tiers, but payment starts at the bottom: bronze is still
    // active, with its reward of 3.
    EXPECT_EQ(friends.activeTierType(), AwardTierType::Bronze);
    EXPECT_EQ(friends.awardState(), AwardState::Collectible);
    EXPECT_EQ(friends.reward(), 3);

    // Four payouts cover four tiers. The last one has no tier to move on to, so diamond stays
    // active and the state turns to Finished.
    const AwardTierType walk[] = {AwardTierType::Silver, AwardTierType::Gold, AwardTierType::Diamond,
                                  AwardTierType::Diamond};
    for (const AwardTierType next : walk) {
        friends.RewardPayedOut();
        EXPECT_EQ(friends.activeTierType(), next);
    }
    EXPECT_EQ(friends.awardState(), AwardState::Finished);
    EXPECT_TRUE(PlayerSave::awardHasPayedOut().at(AwardId::COLLECT_X_COINS_FROM_FRIENDS));
    EXPECT_EQ(AwardsManager::instance().GetNumberOfFinishedAwardsExactTier(AwardTierType::Diamond), 1);

    friends.RewardPayedOut();
    EXPECT_EQ(friends.awardState(), AwardState::Finished) << "a finished award pays nothing more";
}

TEST_F(AwardsManagerTest, TellsTheHighestCompletedTierExactly) {
    StatTools::SetValue(Stat::TopRunRank1, 7);  // Bronze (3) and silver (7) are totals of this one.
    Award& ranks = Built(AwardId::TOPRUN_RANK_1);
    EXPECT_EQ(ranks.progressTierType(), AwardTierType::Gold);
    // "Exact" means the highest tier completed: silver matches, bronze lies below it, and gold is
    // still in progress. The total counts both bronze and silver.
    EXPECT_TRUE(ranks.HasCompletedTierExact(AwardTierType::Silver));
    EXPECT_FALSE(ranks.HasCompletedTierExact(AwardTierType::Bronze));
    EXPECT_FALSE(ranks.HasCompletedTierExact(AwardTierType::Gold));
    EXPECT_EQ(AwardsManager::instance().GetTotalCompletedTiers(), 2);
}

TEST_F(AwardsManagerTest, CountsOnlyAnExactNumberOfCoinsInOneRun) {
    const struct {
        int coins;
        AwardState state;
    } cases[] = {{29, AwardState::InProgress}, {30, AwardState::Collectible}, {31, AwardState::InProgress}};
    for (const auto& [coins, state] : cases) {
        // Each case needs its own process, as the awards and the statistics are global and a
        // collectible award would carry over.
        InFreshProcess([&] {
            StartGame();
            TestScene fresh;
            Award& award = Built(AwardId::COLLECT_COINS_SINGLE_RUN);
            Game::OnGameStarted.Raise();
            GameStats::Instance().CoinsCollectedIncrement(coins);
            // The verdict must wait for the end of the run: at 30 coins the goal looks met, but
            // one more coin would spoil it.
            EXPECT_EQ(award.awardState(), AwardState::InProgress) << "nothing counts before the game-over screen";
            GameOverScreen::onGameOverScreenShown.Raise();
            EXPECT_EQ(award.awardState(), state) << coins;
        });
    }
}

TEST_F(AwardsManagerTest, CountsPointsFromTheLastCoinOfTheRun) {
    Award& award = Built(AwardId::SCORE_POINTS_SINGLE_RUN_NO_COINS);
    Game::OnGameStarted.Raise();
    Score(40000);
    // The coin starts the count again. The run's score reaches 89999, but only the 49999 points
    // after the coin count towards the 50000 needed.
    GameStats::Instance().CoinsCollectedIncrement(1);
    Score(49999);
    EXPECT_EQ(award.awardState(), AwardState::InProgress);
    Game::OnMenuScreenShown.Raise();
    // This point would be the 50000th since the coin, so it shows that the award has stopped
    // measuring once the menu is shown.
    Score(1);
    EXPECT_EQ(award.awardState(), AwardState::InProgress) << "the menus keep the last run's score out";

    // The score and the metres are both cleared, since metres left from the first run would enter
    // the next score calculation.
    GameStats::Instance().ResetScore();
    GameStats::Instance().SetMetersInCurrentGame(0);
    Game::OnGameStarted.Raise();
    Score(49999);
    EXPECT_EQ(award.awardState(), AwardState::InProgress);
    Score(1);
    EXPECT_EQ(award.awardState(), AwardState::Collectible);
}

TEST_F(AwardsManagerTest, CountsPointsFromTheLastLaneChange) {
    const Ref<Character> runner = scene.Add<Character>();
    Award& award = Built(AwardId::SCORE_POINTS_SINGLE_LANE);
    Game::OnGameStarted.Raise();
    Score(40000);
    // Changing lane drops the 40000 points already made. Afterwards 44999 are not enough, and one
    // more reaches the 45000 of bronze.
    runner->OnChangeTrack.Raise(Character::OnChangeTrackDirection::Left);
    Score(44999);
    EXPECT_EQ(award.awardState(), AwardState::InProgress);
    Score(1);
    EXPECT_EQ(award.awardState(), AwardState::Collectible);
    EXPECT_EQ(award.progressTierType(), AwardTierType::Silver);

    Game::OnMenuScreenShown.Raise();
    runner->OnChangeTrack.Raise(Character::OnChangeTrackDirection::Right);
    EXPECT_EQ(runner->OnChangeTrack.Count(), 0) << "the award stops listening at the run's end";
}

TEST_F(AwardsManagerTest, CountsWholeMinutesOfSuperSneakers) {
    Award& award = Built(AwardId::HAVE_SUPERSNICKERS_ACTIVE_X_MIN_IN_A_ROW);
    const Ref<SuperSneakers> sneakers = scene.Add<SuperSneakers>();
    sneakers->timeActiveInARow = 59.9f;
    // The event carries no value; the award reads timeActiveInARow from the component, so the
    // field has to be set before raising.
    SuperSneakers::OnSupersneakersTimeActiveChange.Raise();
    EXPECT_EQ(award.awardState(), AwardState::InProgress);
    sneakers->timeActiveInARow = 119.9f;
    SuperSneakers::OnSupersneakersTimeActiveChange.Raise();
    EXPECT_EQ(award.awardState(), AwardState::Collectible);
    EXPECT_EQ(award.progressTierType(), AwardTierType::Silver) << "119.9 s are one minute, not two";
}

TEST_F(AwardsManagerTest, CountsMissionsCompletedWithinOneTrackedRun) {
    Award& award = Built(AwardId::COMPLETE_MISSIONS_SINGLE_RUN);
    // Had this mission counted, "one" below would be the second and would complete bronze too
    // early.
    MissionsManager::onMissionComplete.Raise("outside a run", 0);
    Game::OnGameStarted.Raise();
    // The run is both announced by the event and marked on the missions manager before missions
    // are expected to count.
    MissionsManager::Instance().SetInRun(true);
    MissionsManager::onMissionComplete.Raise("one", 0);
    EXPECT_EQ(award.awardState(), AwardState::InProgress);
    MissionsManager::onMissionComplete.Raise("two", 1);
    EXPECT_EQ(award.awardState(), AwardState::Collectible);
    EXPECT_EQ(award.progressTierType(), AwardTierType::Silver);
}

TEST_F(AwardsManagerTest, CountsTheDaysInARowOnWhichTheWordWasFound) {
    // The wall clock is fixed once and never moved again; the passing days are told through the
    // server time set in the loop.
    WallClock::Set(DateTime(2026, 6, 15, 12, 0, 0, DateKind::Utc));
    Award& award = Built(AwardId::COMPLETE_DAILY_CHALLANGES_INROW);
    DateTime day(2026, 6, 15, 0, 0, 0, DateKind::Utc);
    for (const std::string word : {"ONE", "TWO", "SIX", "TEN", "ZIP"}) {
        // Checked before each word, so four days in a row are shown to be too few and the fifth
        // completes the tier.
        EXPECT_EQ(award.awardState(), AwardState::InProgress) << word;
        // At 10:00 there are 14 hours left until midnight, which matches the 50400 seconds given
        // to InitWordHunt.
        UserSave::SetLastKnownServerTime(day + Duration::Hours(10));
        WordHuntManager::InitWordHunt(word, 14 * 60 * 60);
        for (const char letter : word) {
            WordHuntManager::PickedupLetter(letter);
        }
        day += Duration::Hours(24);
    }
    EXPECT_EQ(award.awardState(), AwardState::Collectible);
}

TEST_F(AwardsManagerTest, OffersAnOldTrophyOnlyWhileTheTierInProgressLacksIt) {
    AwardsManager::instance().InitAwards();
    // The trophy is wanted while its goal is unmet; a single pickup meets it, and the other
    // trophies remain on offer.
    EXPECT_TRUE(AwardsManager::ShouldSpawnOldTrophyForStat(Stat::GoldChainClock));
    StatTools::IncrementValue(Stat::GoldChainClock);
    EXPECT_FALSE(AwardsManager::ShouldSpawnOldTrophyForStat(Stat::GoldChainClock));
    EXPECT_TRUE(AwardsManager::ShouldSpawnOldTrophyForStat(Stat::Headphones));
    EXPECT_FALSE(AwardsManager::ShouldSpawnOldTrophyForStat(Stat::AllCoinsJetpack)) << "no award counts it";
}

TEST_F(AwardsManagerTest, SortsCollectibleFirstThenTheFurthestInProgress) {
    StatTools::SetValue(Stat::JackpotsWon, 1);  // Bronze done: this one counts totals.
    AwardsManager::instance().InitAwards();
    // Set after InitAwards because this award counts from its starting value: set earlier, the 70
    // would become the offset and progress would be 0 instead of 70 percent.
    StatTools::SetValue(Stat::PickupPowerup, 70);  // Of bronze's 100, counted from the start.
    bool containsCollectible = false;
    const auto sorted = AwardsManager::instance().GetSortedListAwards(containsCollectible);
    ASSERT_EQ(sorted.size(), 28u);
    // The flag is an output of the sorting call and starts as false, so true can only have come
    // from there.
    EXPECT_TRUE(containsCollectible);
    EXPECT_EQ(sorted[0]->awardsData().id, AwardId::WIN_X_JACKPOTS);
    EXPECT_EQ(sorted[1]->awardsData().id, AwardId::PICKUP_POWERUPS);
}

TEST(AwardsManager, KeepsItsProgressOverARestartAndFollowsAReplacedSave) {
    // The first process writes the save and ends. The second starts with nothing in memory, so the
    // progress it finds has to come from what was saved.
    InFreshProcess([] {
        StartGame();
        TestScene scene;
        AwardsManager::instance().InitAwards();
        StatTools::SetValue(Stat::KeysCollected, 12);
        SaveManager::Save();
    });
    InFreshProcess([] {
        StartGame();
        TestScene scene;
        AwardsManager::instance().InitAwards();
        const Shared<Award> keys = AwardsManager::instance().GetAwardForId(AwardId::PICK_X_KEYS_INGAME);
        EXPECT_EQ(keys->activeTierType(), AwardTierType::Bronze);
        // No statistic is set in this process: the 12 keys saved earlier complete bronze, which is
        // still unpaid.
        EXPECT_EQ(keys->awardState(), AwardState::Collectible);
        EXPECT_EQ(keys->progressTierType(), AwardTierType::Silver);

        // Another save takes over: the awards are built again from it.
        AppRefreshHandler::willRefresh.Raise(RefreshType::Data);
        // The save's contents are swapped between the two events: willRefresh announces the
        // change, and the awards are rebuilt on hasRefreshed, when the new progress and statistics
        // are in place.
        PlayerSave::SetAwardsProgress({});
        StatTools::SetValue(Stat::KeysCollected, 0);
        AppRefreshHandler::hasRefreshed.Raise(RefreshType::Data);
        // The award is fetched again because the earlier pointer still refers to the old object,
        // which it keeps alive after the rebuild.
        const Shared<Award> rebuilt = AwardsManager::instance().GetAwardForId(AwardId::PICK_X_KEYS_INGAME);
        EXPECT_EQ(rebuilt->awardState(), AwardState::InProgress);
        StatTools::SetValue(Stat::KeysCollected, 40);
        EXPECT_EQ(keys->progressTierType(), AwardTierType::Silver) << "the old award no longer listens";
        EXPECT_EQ(rebuilt->awardState(), AwardState::Collectible);
        EXPECT_EQ(rebuilt->progressTierType(), AwardTierType::Silver);
    });
}

}  // namespace
}  // namespace zemlin
