/*
 * Checks how GameStats turns metres, pickups, coins, power-up timers and finished runs into score,
 * counters and save data. Most tests share a fixture that prepares the device and the save and
 * then resets the one GameStats instance; they drive it by direct calls and read back its values
 * and the events it raised. Two scopes recur: ResetRun starts a new life and clears the per-life
 * counters, while ResetGame starts a new game and clears the game's totals. The end-of-run test
 * prepares a save of its own for each row of a table.
 */
#include <gtest/gtest.h>

#include "data/catalogues/Upgrades.h"
#include "data/score/ScoreMultiplierInfo.h"
#include "powerups/hoverboard/Hoverboard.h"
#include "powerups/modifiers/DoubleCoins.h"
#include "powerups/pickups/PickupManager.h"
#include "run/game/Game.h"
#include "run/stats/GameStats.h"
#include "save/facades/InventorySave.h"
#include "save/facades/OnboardingSave.h"
#include "save/facades/PlayerSave.h"
#include "save/facades/UserSave.h"
#include "save/stats/StatTools.h"
#include "save/store/SaveManager.h"
#include "standin/device/DeviceStandIn.h"
#include "support/Allocations.h"
#include "support/FreshProcess.h"
#include "support/TestScene.h"

namespace zemlin {
namespace {

// Index of a mission set whose base multiplier is 3. The expected scores below are worked out from
// that 3, for example 10 metres × 3 = 30, so choosing another set means working them out again.
constexpr int MISSION_SET_OF_MULTIPLIER_3 = 2;

class Statistics : public testing::Test {
protected:
    // Members are initialised before this body runs, so the instance is fetched first and the
    // device and the save are prepared after it. The reset comes last: the instance is shared by
    // the whole process and would otherwise carry coins and counters from an earlier test into
    // this one.
    Statistics() {
        DeviceStandIn::Install();
        SaveManager::Init();
        PlayerSave::SetCurrentMissionSet(MISSION_SET_OF_MULTIPLIER_3);
        stats.ResetGame();
    }

    TestScene scene;
    GameStats& stats = GameStats::Instance();
};

/// The types of the running power-ups, in their order.
std::vector<UpgradeType> Running(const GameStats& stats) {
    std::vector<UpgradeType> types;
    for (const Shared<ActivePowerup>& powerup : stats.GetActivePowerups()) {
        types.push_back(powerup->type);
    }
    return types;
}

// Each gain is measured from the furthest metre reached so far, and its fraction is dropped at
// once instead of being carried over. From 12.5 to 20 that is 7.5 × 3 = 22.5, cut to 22, so the
// total is 59 and not 60. Measuring from the later 12 would add 24 and give 61.
TEST_F(Statistics, ScoresTheMetresGainedTimesTheMultiplier) {
    const auto changes = scene.Record(stats.OnScoreChanged);
    const struct {
        float metres;
        int score;
        // Events raised since the start of the test, not in this frame alone.
        int changes;
    } frames[] = {
        {10, 30, 1},    {10, 30, 1},  // No progress: no event either.
        {12.5f, 37, 2},               // 2.5 × 3 = 7.5, cut to 7.
        {12, 37, 2},                  // Going back counts nothing.
        {20, 59, 3},
    };
    for (const auto& [metres, score, count] : frames) {
        stats.SetMetersInCurrentGame(metres);
        stats.CalculateScore();
        EXPECT_EQ(stats.Score(), score) << metres;
        EXPECT_EQ(changes.Count(), count) << metres;
    }
}

// Queued units are multiplied just as metres are. The 10 units leave as 4, 4 and 2, worth 12, 12
// and 6 points on top of the 3 points for the new metre.
TEST_F(Statistics, TakesTheQueuedExtraScoreAtMostFourUnitsAnUpdate) {
    stats.IncreaseAmountNeededToAdjustScoreBy(10);
    const struct {
        float metres;
        // Points from this frame alone, unlike the running total in the table of the test above.
        int gain;
    } frames[] = {
        {1, 3 + 12}, {1, 0},  // No progress takes nothing off the queue.
        {2, 3 + 12}, {3, 3 + 6}, {4, 3},
    };
    int score = 0;
    for (const auto& [metres, gain] : frames) {
        stats.SetMetersInCurrentGame(metres);
        stats.CalculateScore();
        score += gain;
        EXPECT_EQ(stats.Score(), score) << metres;
    }
    // The frames have drained the queue, so a request for 4 more yields 0.
    EXPECT_EQ(stats.ConsumeAmountNeededToAdjustScoreBy(4), 0);

    stats.IncreaseAmountNeededToAdjustScoreBy(3);
    // The result is the amount really taken: a request for 0 leaves the 3 units queued, and a
    // request for 5 gets just those 3.
    EXPECT_EQ(stats.ConsumeAmountNeededToAdjustScoreBy(0), 0);
    EXPECT_EQ(stats.ConsumeAmountNeededToAdjustScoreBy(5), 3);
}

TEST_F(Statistics, PickupsOfScoringKindsAddThirtyTimesTheMultiplier) {
    const auto changes = scene.Record(stats.OnScoreChanged);
    const struct {
        UpgradeType type;
        int points;
    } pickups[] = {
        {UpgradeType::jetpack, 90},          {UpgradeType::supersneakers, 90}, {UpgradeType::coinmagnet, 90},
        {UpgradeType::doubleMultiplier, 90}, {UpgradeType::mysterybox, 90},    {UpgradeType::letters, 90},
        {UpgradeType::hoverboard, 0},        {UpgradeType::headstart2000, 0},  {UpgradeType::tokenmysterybox, 0},
        {UpgradeType::pogostick, 0},         {UpgradeType::doubleJump, 0},     {UpgradeType::plusMultiplier, 0},
    };
    for (const auto& [type, points] : pickups) {
        // The score keeps growing from row to row, so each row is compared with the score just
        // before it.
        const int before = stats.Score();
        stats.AddScoreForPickup(type);
        EXPECT_EQ(stats.Score() - before, points) << ToText(type);
    }
    // Pickup points change the score without raising OnScoreChanged, so a listener to that event
    // does not hear of them at this moment.
    EXPECT_EQ(changes.Count(), 0);

    // Starting a power-up scores it as a pickup too.
    const int before = stats.Score();
    // The magnet brings 30 × 3 = 90 points and the double jump none, so the pair adds 90.
    stats.TriggerPowerup(UpgradeType::coinmagnet, false);
    stats.TriggerPowerup(UpgradeType::doubleJump, true);
    EXPECT_EQ(stats.Score() - before, 90);
    // The conversion is static, yet it depends on the current multiplier: 7 coins at multiplier 3
    // give 42 points.
    EXPECT_EQ(GameStats::CoinToScoreConversion(7), 7 * 3 * 2);
}

TEST_F(Statistics, BoostersAndTheCharacterDayRaiseTheMultiplierAndSaySo) {
    const auto announced = scene.Record(ScoreMultiplierInfo::onScoreMultiplierChanged);
    // Two tier steps put a bonus of 6 on the base of 3, and the character day adds 5 more, which
    // makes 14. The bonuses are added to the base, not multiplied with it.
    stats.SetScoreBoosterActivated(true);
    stats.ScoreBoosterTierIncrement();
    stats.ScoreBoosterTierIncrement();
    EXPECT_EQ(ScoreMultiplierInfo::scoreMultiplier(), 3 + 6) << "the second booster's tier";
    stats.SetCharacterDayEventActivated(true);
    EXPECT_EQ(ScoreMultiplierInfo::scoreMultiplier(), 3 + 6 + 5);
    // The four calls above raise three announcements between them, not four.
    EXPECT_EQ(announced.Count(), 3);
    EXPECT_EQ(stats.ScoreBoosterTierRun(), 2);

    // Tiers are counted per life and per game. This reset clears just the first count, so 0 and 2
    // stand side by side.
    stats.ResetRun();
    EXPECT_EQ(stats.ScoreBoosterTierRun(), 0);
    EXPECT_EQ(stats.ScoreBoosterTier(), 2) << "the game keeps its boosters across a revive";
    // Dropping the boosters takes the 6 off again and leaves 3 + 5 = 8, announced as the fourth
    // change.
    stats.ResetGame();
    EXPECT_EQ(ScoreMultiplierInfo::scoreMultiplier(), 3 + 5) << "the run controller decides the character day";
    EXPECT_EQ(announced.Count(), 4);
}

TEST_F(Statistics, CreditsCoinsToTheGameAndToTheCoinsThatTheSaveStillOwes) {
    InventorySave::SetUnrewardedCoins(5);  // Left by a run that never reached game over.
    const auto increases = scene.Record(stats.OnCoinsIncreased);
    const auto changes = scene.Record(stats.OnCoinsChanged);
    const Shared<std::vector<int>> lifeCoinsSeen = MakeShared<std::vector<int>>();
    // The lambda holds its own share of the vector and refers to the stats directly rather than
    // through the fixture. The listener is not removed here, and the stats outlive the test, so it
    // must not depend on the test's locals or on the fixture object.
    stats.OnCoinsChanged.Add(
        Unowned([&stats = stats, lifeCoinsSeen] { lifeCoinsSeen->push_back(stats.CoinsCollectedRun()); }));
    // Counts of 0 and -3 are ignored and raise nothing. That leaves 2 + 4 = 6 coins in two raises,
    // and the owed coins go from 5 to 11.
    for (const int count : {2, 0, -3, 4}) {
        stats.CoinsCollectedIncrement(count);
    }
    EXPECT_EQ(*lifeCoinsSeen, (std::vector{2, 6})) << "a listener sees the life's coins already counted";
    EXPECT_EQ(stats.CoinsCollected(), 6);
    EXPECT_EQ(stats.CoinsCollectedRun(), 6);
    EXPECT_EQ(InventorySave::unrewardedCoins(), 11);
    // Collected coins are only owed at this point; the balance itself has not moved.
    EXPECT_EQ(InventorySave::coins(), 0);
    ASSERT_EQ(increases.Count(), 2);
    EXPECT_EQ(std::get<0>(increases.Raises()[1]), 4);
    EXPECT_EQ(changes.Count(), 2);

    stats.ResetRun();
    EXPECT_EQ(stats.CoinsCollectedRun(), 0);
    EXPECT_EQ(stats.CoinsCollected(), 6);
    // Setting the total back to 0 is a change as well: the two resets raise OnCoinsChanged once
    // between them.
    stats.ResetGame();
    EXPECT_EQ(stats.CoinsCollected(), 0);
    EXPECT_EQ(changes.Count(), 3);
    EXPECT_EQ(InventorySave::unrewardedCoins(), 11) << "paid at game over, not when the next game starts";
}

TEST_F(Statistics, EachCoinIsWorthOneDoubledByTheUpgradeAndByThePowerup) {
    // The two doublings multiply, so both together make a coin worth 2 × 2 = 4, not 3.
    const struct {
        bool upgrade;
        bool powerup;
        int worth;
    } cases[] = {{false, false, 1}, {true, false, 2}, {false, true, 2}, {true, true, 4}};
    for (const auto& [upgrade, powerup, worth] : cases) {
        UserSave::SetHasDoubleCoinsUpgrade(upgrade);
        DoubleCoins::SetHasDoubleCoinsModifier(powerup);
        EXPECT_EQ(stats.CoinMultiplier(), worth) << upgrade << powerup;
    }
}

TEST_F(Statistics, KeepsOneTimerOfEachTypeWithTheLongestFirst) {
    const auto triggered = scene.Record(stats.PowerupTriggered);
    stats.TriggerPowerup(UpgradeType::coinmagnet, false);
    stats.UpdatePowerupTimes(1);
    // Passing true puts this start into the mystery count checked below; the magnet, started with
    // false both times, stays at 0 there.
    const Shared<ActivePowerup> sneakers = stats.TriggerPowerup(UpgradeType::supersneakers, true);
    stats.UpdatePowerupTimes(1);
    // Starting a type that is already running adds no second entry. The magnet goes back to its
    // full duration and moves ahead of the sneakers, which have lost 1 second. It still counts as
    // a start, so there are 3 events and the magnet's activation count is 2.
    const Shared<ActivePowerup> magnet = stats.TriggerPowerup(UpgradeType::coinmagnet, false);

    ASSERT_EQ(stats.GetActivePowerups().size(), 2u);
    EXPECT_EQ(magnet->timeLeft, Upgrades::GetUpgradeDuration(UpgradeType::coinmagnet)) << "a restart is a full timer";
    EXPECT_EQ(sneakers->timeLeft, Upgrades::GetUpgradeDuration(UpgradeType::supersneakers) - 1);
    EXPECT_EQ(Running(stats), (std::vector{UpgradeType::coinmagnet, UpgradeType::supersneakers}));
    EXPECT_EQ(triggered.Count(), 3);
    EXPECT_EQ(stats.GetPowerupActivationCountLastRun(UpgradeType::coinmagnet), 2);
    EXPECT_EQ(stats.GetMysteryPowerupActivationCountLastRun(UpgradeType::supersneakers), 1);
    EXPECT_EQ(stats.GetMysteryPowerupActivationCountLastRun(UpgradeType::coinmagnet), 0);

    stats.ResetRun();
    EXPECT_EQ(stats.GetPowerupActivationCountLastRun(UpgradeType::coinmagnet), 0);
    EXPECT_TRUE(stats.IsPowerupActive(UpgradeType::coinmagnet)) << "a revive keeps the power-ups";
    // ResetRun clears the activation counts but leaves the timers, so removing those takes this
    // separate call.
    stats.ClearPowerups();
    EXPECT_FALSE(stats.IsPowerupActive(UpgradeType::coinmagnet));
}

TEST_F(Statistics, TimersCountDownUnlessPausedAndRunOutBelowZero) {
    const Shared<ActivePowerup> magnet = stats.TriggerPowerup(UpgradeType::coinmagnet, false);
    const Shared<ActivePowerup> score = stats.TriggerPowerup(UpgradeType::doubleMultiplier, false);
    // The returned pointer shares the timer that the stats count down, so writing here sets the
    // time that is really running. The values 2, 1.5 and 0.5 are exact in binary, which lets the
    // test compare floats for equality.
    magnet->timeLeft = 2;
    score->timeLeft = 2;

    // Paused holds this one timer, while SetIsPausedPowerups further down stops the countdown as a
    // whole. Here the magnet goes from 2 to 0.5 and the multiplier stays at 2.
    score->Paused = true;
    stats.UpdatePowerupTimes(1.5f);
    EXPECT_EQ(magnet->timeLeft, 0.5f);
    EXPECT_EQ(score->timeLeft, 2);

    stats.SetIsPausedPowerups(true);
    stats.UpdatePowerupTimes(1);
    EXPECT_EQ(magnet->timeLeft, 0.5f);

    stats.SetIsPausedPowerups(false);
    stats.UpdatePowerupTimes(0.5f);
    EXPECT_TRUE(stats.IsPowerupActive(UpgradeType::coinmagnet)) << "exactly 0 left is not yet over";
    // The magnet stands at 0.5 - 0.5 = 0 and is still running; this small step takes it below zero
    // and removes it. The multiplier remains because its own Paused flag is still set.
    stats.UpdatePowerupTimes(0.01f);
    EXPECT_EQ(Running(stats), std::vector{UpgradeType::doubleMultiplier});

    stats.SetIsPausedPowerups(true);
    stats.ResetRun();
    EXPECT_FALSE(stats.IsPausedPowerups()) << "a new life counts again";
}

TEST_F(Statistics, RunningTimersAskForNoMemoryFromOneFrameToTheNext) {
    stats.TriggerPowerup(UpgradeType::coinmagnet, false);
    stats.TriggerPowerup(UpgradeType::doubleMultiplier, false);
    // One update runs before the measurement, so whatever memory the first one asks for is not
    // held against the steady state.
    stats.UpdatePowerupTimes(0.1f);
    EXPECT_EQ(AllocationsDuring([&] { stats.UpdatePowerupTimes(0.1f); }), 0);
    EXPECT_EQ(Running(stats).size(), 2u);
}

TEST_F(Statistics, AFlightTimerEndsAtTheFirstUpdateOutsideAFlight) {
    for (const UpgradeType type : {UpgradeType::jetpack, UpgradeType::headstart2000}) {
        stats.TriggerPowerup(type, false);
    }
    // No time passes in this update, so neither timer can have run out. They go because no flight
    // is under way.
    stats.UpdatePowerupTimes(0);
    EXPECT_TRUE(stats.GetActivePowerups().empty());
}

TEST_F(Statistics, ABoardThatTookACrashCoolsDownBeforeTheBoardIsReset) {
    const Ref<Hoverboard> board = scene.Add<Hoverboard>();
    board->WaitForParticlesDelay = 0.5f;
    board->isActive = true;
    const Shared<ActivePowerup> timer = stats.TriggerPowerup(UpgradeType::hoverboard, false);
    timer->Paused = true;  // The board pauses while the crash plays; a spent one counts down all the same.
    // This does not drop the timer at once: the power-up and the board both stay active until the
    // cooldown has passed.
    stats.RemoveHoverBoardPowerup();

    // The cooldown is 5 seconds plus WaitForParticlesDelay, 5.5 in all. After 5 and 5.49 seconds
    // the timer is still there; at 5.51 it is gone and the board is inactive.
    for (int step = 0; step < 5; ++step) {
        stats.UpdatePowerupTimes(1);
    }
    EXPECT_TRUE(stats.IsPowerupActive(UpgradeType::hoverboard));
    EXPECT_TRUE(board->isActive);
    stats.UpdatePowerupTimes(0.49f);
    EXPECT_TRUE(stats.IsPowerupActive(UpgradeType::hoverboard));
    stats.UpdatePowerupTimes(0.02f);
    EXPECT_FALSE(stats.IsPowerupActive(UpgradeType::hoverboard));
    EXPECT_FALSE(board->isActive);
}

TEST_F(Statistics, ABoardWithTheSameAbilityHoldsTheSneakersAndTheDoubleJump) {
    const Ref<Hoverboard> board = scene.Add<Hoverboard>();
    board->isActive = true;
    // isJumper holds the sneakers and isDoubleJump holds the double jump, each leaving the other
    // timer to count. After the first update the times are 10 and 9, after the second 9 and 9.
    board->isJumper = true;
    const Shared<ActivePowerup> sneakers = stats.TriggerPowerup(UpgradeType::supersneakers, false);
    const Shared<ActivePowerup> doubleJump = stats.TriggerPowerup(UpgradeType::doubleJump, false);
    // Sets the live timer and keeps the same 10 as the baseline, so the checks do not depend on
    // the upgrade durations.
    const float sneakersTime = sneakers->timeLeft = 10;
    const float doubleJumpTime = doubleJump->timeLeft = 10;

    stats.UpdatePowerupTimes(1);
    EXPECT_EQ(sneakers->timeLeft, sneakersTime);
    EXPECT_EQ(doubleJump->timeLeft, doubleJumpTime - 1);

    board->isJumper = false;
    board->isDoubleJump = true;
    stats.UpdatePowerupTimes(1);
    EXPECT_EQ(sneakers->timeLeft, sneakersTime - 1);
    EXPECT_EQ(doubleJump->timeLeft, doubleJumpTime - 1);

    // An inactive board holds nothing, even with isDoubleJump still set, so the double jump goes
    // from 9 to 8.
    board->isActive = false;
    stats.UpdatePowerupTimes(1);
    EXPECT_EQ(doubleJump->timeLeft, doubleJumpTime - 2);
}

TEST_F(Statistics, AGameAndALifeStartTheirCountersAfresh) {
    const auto rolls = scene.Record(stats.OnRollsChanged);
    // Spawned coins, stumbles and key pickups are each counted twice, for the life and for the
    // game. With one of each, ResetRun takes the life's sum from 3 to 0 and leaves the game's sum
    // at 3.
    stats.CoinsSpawnedIncrement();
    stats.StumbleCountIncrement();
    stats.KeyPickupsCollectedIncrement();
    stats.RollCountIncrement();
    stats.JumpCountIncrement();
    stats.CoinsInAirIncrement();
    stats.CoinsCollectedOnLeftTrackIncrement();
    stats.SetMovingTrainHitCount(1);
    stats.PickedUpPowerupsIncrement();
    // The pickup is also added to a statistic outside GameStats, which neither reset touches: it
    // still reads 1 at the end of the test.
    EXPECT_EQ(StatTools::GetValue(Stat::PickupPowerup), 1);

    stats.ResetRun();
    EXPECT_EQ(stats.CoinsSpawnedRun() + stats.StumblesRun() + stats.KeyPickupsCollectedRun(), 0);
    EXPECT_EQ(stats.CoinsSpawned() + stats.Stumbles() + stats.KeyPickupsCollected(), 3);

    stats.ResetGame();
    EXPECT_EQ(stats.CoinsSpawned() + stats.Stumbles() + stats.KeyPickupsCollected(), 0);
    EXPECT_EQ(stats.RollCount() + stats.Jumps() + stats.PickedUpPowerups(), 0);
    // One raise comes from the roll and one from setting the count back to 0.
    EXPECT_EQ(rolls.Count(), 2) << "the reset goes through the setter";
    // These count for as long as the game runs.
    EXPECT_EQ(stats.CoinsInAir(), 1);
    EXPECT_EQ(stats.CoinCollectedOnLeftTrack(), 1);
    EXPECT_EQ(stats.MovingTrainHitCount(), 1);
    EXPECT_EQ(StatTools::GetValue(Stat::PickupPowerup), 1);
}

TEST_F(Statistics, CountsThePickupsThatALifeSpawned) {
    PickupManager& pickups = *PickupManager::Instance();
    // A default PickupData is counted as a CoinMagnet, which is why that type reads 2 below and
    // Key reads 0.
    const PickupManager::PickupEventArgs spawned{.PickupData = MakeShared<PickupData>()};
    pickups.OnPickupSpawned.Raise(pickups, spawned);
    pickups.OnPickupSpawned.Raise(pickups, spawned);
    pickups.OnPickupSpawned.Raise(pickups, {});  // A point that had no pickup.
    EXPECT_EQ(stats.GetPickupCountSpawnedLastRun(PickupType::CoinMagnet), 2);
    EXPECT_EQ(stats.GetPickupCountSpawnedLastRun(PickupType::Key), 0);
    stats.ResetRun();
    EXPECT_EQ(stats.GetPickupCountSpawnedLastRun(PickupType::CoinMagnet), 0);
}

TEST_F(Statistics, BarriersPassedAfterTheRunnerDiedAreNotCounted) {
    const Ref<Game> game = scene.Add<Game>();
    stats.DodgeBarrierCountIncrement();
    stats.JumpBarrierCountIncrement();
    // The increments look at the game's isDead themselves, so their callers need not check. The
    // same two calls count before this line and do nothing after it.
    game->isDead = true;
    stats.DodgeBarrierCountIncrement();
    stats.JumpBarrierCountIncrement();
    EXPECT_EQ(stats.DodgeBarrierCount(), 1);
    EXPECT_EQ(stats.JumpBarrierCount(), 1);
}

/// The introducing popups that are flagged and those marked shown.
std::string Introductions() {
    // Gives text such as "flagged: facebook shown: hoverboard", with the popups in a fixed order,
    // so one comparison covers all eight flags. A list with no popup in it leaves just its label.
    const struct {
        const char* name;
        bool flagged;
        bool shown;
    } popups[] = {
        {"hoverboard", OnboardingSave::shouldShowHoverboardPopup(), OnboardingSave::hasShownHoverboardPopup()},
        {"facebook", OnboardingSave::shouldShowFacebookPopup(), OnboardingSave::hasShownFacebookPopup()},
        {"intro", OnboardingSave::shouldShowMissionIntroPopup(), OnboardingSave::hasShownMissionIntroPopup()},
        {"collect", OnboardingSave::shouldShowCollectPopup(), OnboardingSave::hasShownCollectPopup()},
    };
    std::string flagged = "flagged:";
    std::string shown = " shown:";
    for (const auto& popup : popups) {
        flagged += popup.flagged ? std::string(" ") + popup.name : "";
        shown += popup.shown ? std::string(" ") + popup.name : "";
    }
    return flagged + shown;
}

// On a fifth run the introductions are considered in the order hoverboard, facebook, intro,
// collect, and at most one is flagged. One that no longer applies is passed over: with 1 board
// used and 5 owned, the hoverboard is marked shown and facebook is flagged in its place.
TEST(RunCompleted, CountsTheRunAndEveryFifthRunFlagsOneIntroduction) {
    const struct {
        int runsBefore;
        bool boardShown;
        bool boardFlagged;
        // A player with 1 board used and 2 owned still gets the hoverboard flagged; with 1 used
        // and 5 owned it is marked shown, unless it was flagged already.
        int boardsUsed;
        int boardsOwned;
        bool facebookShown;
        // A reward already paid out skips the facebook popup without marking it shown, so the
        // sixth row lists only the hoverboard as shown.
        bool facebookPaid;
        bool introShown;
        // At mission set 3 the intro is flagged; at 4 it is marked shown without having been
        // flagged.
        int missionSet;
        // When true, collect is marked shown; when false, the seventh row leaves it neither
        // flagged nor shown.
        bool collected;
        const char* after;
        // True in the rows where this run newly flags the hoverboard. The end-of-game mission
        // popup, switched on before the call, must then be off. The third row had the hoverboard
        // flagged beforehand, so there the popup stays on.
        bool clearsTheOthers;
    } cases[] = {
        {3, false, false, 0, 0, false, false, false, 0, false, "flagged: shown:", false},
        {4, false, false, 0, 0, false, false, false, 0, false, "flagged: hoverboard shown:", true},
        {4, false, true, 1, 5, false, false, false, 0, false, "flagged: hoverboard shown:", false},
        {4, false, false, 1, 2, false, false, false, 0, false, "flagged: hoverboard shown:", true},
        {4, false, false, 1, 5, false, false, false, 0, false, "flagged: facebook shown: hoverboard", false},
        {4, true, false, 1, 5, false, true, false, 3, false, "flagged: intro shown: hoverboard", false},
        {4, true, false, 1, 5, true, false, false, 4, false, "flagged: shown: hoverboard facebook intro", false},
        {4, true, false, 1, 5, true, false, false, 4, true, "flagged: shown: hoverboard facebook intro collect", false},
    };
    for (const auto& row : cases) {
        // Each row builds its device, save and scene anew, so flags set by one row cannot decide
        // the outcome of the next.
        InFreshProcess([&] {
            DeviceStandIn::Install();
            SaveManager::Init();
            TestScene scene;
            OnboardingSave::SetNumberOfRunsSinceLastGuideline(row.runsBefore);
            OnboardingSave::SetHasShownHoverboardPopup(row.boardShown);
            OnboardingSave::SetShouldShowHoverboardPopup(row.boardFlagged);
            // All eleven entries get the same value, so the number of boards used is right
            // whichever entry is read.
            PlayerSave::LoadAchievementProgress(std::vector<int>(11, row.boardsUsed));
            // Adding the difference brings the amount to exactly boardsOwned, whatever number of
            // boards the save starts with.
            InventorySave::IncreaseAmount(UpgradeType::hoverboard,
                                          row.boardsOwned - InventorySave::GetAmount(UpgradeType::hoverboard));
            OnboardingSave::SetHasShownFacebookPopup(row.facebookShown);
            UserSave::SetHasPaidOutFacebookReward(row.facebookPaid);
            OnboardingSave::SetHasShownMissionIntroPopup(row.introShown);
            PlayerSave::SetCurrentMissionSet(row.missionSet);
            OnboardingSave::SetHasCollectedFromFriends(row.collected);
            OnboardingSave::SetShouldShowEndGameMissionPopup(true);
            // Set 0 gets -1, which must still be -1 after the run; the other sets start at 2 and
            // must reach 3.
            PlayerSave::SetRunsCompletedInCurrentMissionsSet(row.missionSet == 0 ? -1 : 2);

            GameStats::Instance().RunCompleted();

            EXPECT_EQ(Introductions(), row.after) << row.runsBefore << " " << row.boardsUsed << " " << row.boardsOwned;
            // With 4 runs before it, this run is the fifth and puts the counter back to 0. With 3
            // before it, the counter goes to 4 and nothing is flagged.
            const bool isFifth = row.runsBefore == 4;
            EXPECT_EQ(OnboardingSave::numberOfRunsSinceLastGuideline(), isFifth ? 0 : row.runsBefore + 1);
            EXPECT_EQ(OnboardingSave::shouldShowEndGameMissionPopup(), !row.clearsTheOthers)
                << "the hoverboard's introduction goes alone";
            EXPECT_EQ(PlayerSave::completedRunCount(), 1);
            EXPECT_EQ(PlayerSave::runsCompletedInCurrentMissionsSet(), row.missionSet == 0 ? -1 : 3)
                << "a mission set that does not count its runs stays so";
        });
    }
}

}  // namespace
}  // namespace zemlin
