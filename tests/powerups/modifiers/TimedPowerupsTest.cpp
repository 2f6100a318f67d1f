/*
 * Tests the power-ups that run on a timer, from taking the timer to the effect they have while it
 * lasts. A shared table describes six kinds, and several tests walk it so that each kind is held
 * to its own rules; the others follow the effect of particular kinds on jumps, coins and score.
 * The usual course is to add a modifier, step or update so that it begins, read the effect, then
 * stop or reset it and see that the effect is gone. Static flags and statistics outlive a scene,
 * hence the fresh processes.
 */
#include <functional>

#include <gtest/gtest.h>

#include "data/score/ScoreMultiplierInfo.h"
#include "powerups/PowerupYard.h"
#include "support/FreshProcess.h"

namespace zemlin {
namespace {

// One row for each kind, with a function that picks the modifier out of a yard, because every case
// builds a new yard and the table cannot hold the object itself.
struct Member {
    const char* name;
    std::function<Ref<CharacterModifier>(const PowerupYard&)> of;
    UpgradeType type;
    bool runsAtZero;       ///< Still on with exactly no time left.
    bool countsAsMystery;  ///< A mystery's activation is counted as one.
};

// The order matters: the test of the catalogue times takes double jump as members[1] and super
// sneakers as members[0].
const Member members[] = {
    {"super sneakers", [](const PowerupYard& yard) { return yard.sneakers; }, UpgradeType::supersneakers, false, false},
    {"double jump", [](const PowerupYard& yard) { return yard.doubleJump; }, UpgradeType::doubleJump, true, true},
    {"double coins", [](const PowerupYard& yard) { return yard.doubleCoins; }, UpgradeType::doubleCoinsMysteryPowerup,
     true, true},
    {"double score", [](const PowerupYard& yard) { return yard.doubleScore; }, UpgradeType::doubleMultiplier, false,
     false},
    {"plus multiplier", [](const PowerupYard& yard) { return yard.plusMultiplier; }, UpgradeType::plusMultiplier, true,
     true},
    {"coin magnet", [](const PowerupYard& yard) { return yard.magnet; }, UpgradeType::coinmagnet, false, false},
};

TEST(TimedPowerups, EachTakesItsTimerAndEndsByItsOwnTestOfTheTimeLeft) {
    for (const Member& member : members) {
        InFreshProcess([&] {
            PowerupYard yard;
            const Ref<CharacterModifier> modifier = member.of(yard);
            // Set before the add, so that the flag is in place when the activation is counted.
            modifier->TriggeredByMysteryPowerup = true;
            yard.Modifiers().Add(modifier);
            yard.Modifiers().Update();
            GameStats& stats = GameStats::Instance();
            ASSERT_TRUE(modifier->Powerup()) << member.name;
            EXPECT_EQ(modifier->Powerup()->type, member.type) << member.name;
            EXPECT_TRUE(stats.IsPowerupActive(member.type)) << member.name;
            EXPECT_EQ(stats.PickedUpPowerups(), 1) << member.name;
            EXPECT_EQ(stats.GetMysteryPowerupActivationCountLastRun(member.type), member.countsAsMystery ? 1 : 0)
                << member.name;

            // The timer is put exactly on the boundary by hand. At 0 the kinds part ways: double
            // jump, double coins and plus multiplier run on, the other three end. At -0.01 none
            // may be left.
            modifier->Powerup()->timeLeft = 0;
            yard.Modifiers().Update();
            EXPECT_EQ(yard.Modifiers().IsActive(*modifier), member.runsAtZero) << member.name;
            modifier->Powerup()->timeLeft = -0.01f;
            yard.Modifiers().Update();
            EXPECT_FALSE(yard.Modifiers().IsActive(*modifier)) << member.name;
        });
    }
}

TEST(TimedPowerups, RunForTheirCatalogueTimeInARun) {
    const struct {
        const char* name;
        std::function<Ref<CharacterModifier>(const PowerupYard&)> of;
        float seconds;
    } cases[] = {
        {"double jump", members[1].of, 15},
        {"super sneakers at the first tier", members[0].of, 10},
    };
    for (const auto& [name, of, seconds] : cases) {
        InFreshProcess([&] {
            PowerupYard yard;
            const Ref<CharacterModifier> modifier = of(yard);
            yard.Modifiers().Add(modifier);
            // Checks on both sides of the limit: for 15 seconds the modifier is still on after
            // 14.9 and gone after 15.1.
            yard.Run(seconds - 0.1f);
            EXPECT_TRUE(yard.Modifiers().IsActive(*modifier)) << name;
            yard.Run(0.2f);
            EXPECT_FALSE(yard.Modifiers().IsActive(*modifier)) << name;
        });
    }
}

TEST(TimedPowerups, SuperSneakersLiftTheRunnersJumpOverATrainUntilTheyEnd) {
    InFreshProcess([] {
        PowerupYard yard(220);
        yard.runner->superSneakersJumpCurve = HermiteCurve::Linear(0, 0, 1, 1);
        auto started = yard.scene.Record(yard.sneakers->OnSwitchToSuperSneakers);
        auto stopped = yard.scene.Record(yard.sneakers->SuperSneakerOnStop);
        yard.StartRunning();
        yard.Run(0.2f);
        yard.Modifiers().Add(yard.sneakers);
        yard.Step();
        EXPECT_EQ(started.Count(), 1);
        EXPECT_TRUE(yard.longMagnetVolume->Enabled()) << "the long magnet pulls while they run";

        // Makes one jump and returns the greatest height of the feet above their level on the
        // ground. It is used with and without the sneakers, so both results are measured in the
        // same way.
        const auto highestJump = [&] {
            float top = 0;
            yard.runner->Jump();
            EXPECT_TRUE(yard.scene.RunUntil([&] {
                // The condition also does the measuring: the peak is updated at each call, before
                // the landing is tested, so no checked height is lost.
                top = std::max(top, yard.FeetY() - FEET);
                return yard.runner->IsGrounded.Value() && !yard.runner->IsJumping();
            }));
            return top;
        };
        EXPECT_GT(highestJump(), 29.2f) << "a train car's height";
        EXPECT_GT(yard.sneakers->timeActiveInARow, 0);

        yard.Modifiers().Stop();
        yard.Step();
        EXPECT_EQ(stopped.Count(), 1);
        EXPECT_FALSE(yard.Modifiers().IsActive(*yard.sneakers));
        EXPECT_FALSE(yard.longMagnetVolume->Enabled());
        EXPECT_EQ(yard.sneakers->timeActiveInARow, 0);
        // The ordinary jump must stay under 21 where the lifted one passed 29.2. The wide gap
        // keeps the two from being confused by small changes in frame timing.
        EXPECT_LT(highestJump(), 21);
    });
}

TEST(TimedPowerups, DoubleJumpLetsTheRunnerJumpAgainInTheAir) {
    InFreshProcess([] {
        PowerupYard yard(220);
        auto doubleJumps = yard.scene.Record(yard.runner->OnDoubleJump);
        yard.StartRunning();
        yard.Run(0.2f);
        yard.Modifiers().Add(yard.doubleJump);
        yard.Step();
        EXPECT_TRUE(DoubleJump::doubleJumpEnabled());

        yard.runner->Jump();
        // Waits until the runner is falling, so that the second jump clearly starts in the air and
        // past the peak of the first.
        ASSERT_TRUE(yard.scene.RunUntil([&] { return yard.runner->verticalSpeed < 0; }));
        yard.runner->Jump();
        EXPECT_EQ(doubleJumps.Count(), 1);

        // Unlike a stop, which these tests follow with a step, the reset is checked straight away
        // and has to clear both the flag and the jump under way.
        yard.Modifiers().Reset();
        EXPECT_FALSE(DoubleJump::doubleJumpEnabled()) << "a reset takes the effect away at once";
        EXPECT_FALSE(yard.runner->IsDoubleJumping());
    });
}

TEST(TimedPowerups, TheCoinAndScoreFlagsHoldWhileTheyRunAndEachMultiplierChangeIsAnnounced) {
    InFreshProcess([] {
        PowerupYard yard;
        GameStats& stats = GameStats::Instance();
        // The starting values are read before anything is added, so the test compares against them
        // and does not depend on what a fresh game begins with.
        const int coinValue = stats.CoinMultiplier();
        const int multiplier = ScoreMultiplierInfo::scoreMultiplier();
        auto announced = yard.scene.Record(ScoreMultiplierInfo::onScoreMultiplierChanged);
        for (const Ref<CharacterModifier>& modifier :
             std::vector<Ref<CharacterModifier>>{yard.doubleCoins, yard.doubleScore, yard.plusMultiplier}) {
            yard.Modifiers().Add(modifier);
        }
        yard.Step();

        EXPECT_EQ(stats.CoinMultiplier(), 2 * coinValue);
        // The ten are added before the doubling. From a multiplier of 5 this gives 2 * (5 + 10) =
        // 30, not 2 * 5 + 10 = 20.
        EXPECT_EQ(ScoreMultiplierInfo::scoreMultiplier(), 2 * (multiplier + 10));
        EXPECT_GE(announced.Count(), 2) << "double score and plus multiplier";

        const int before = announced.Count();
        DoubleScoreMultiplier::SetDoubleScoreActive(true);
        EXPECT_EQ(announced.Count(), before) << "setting the same value again says nothing";

        yard.Modifiers().Stop();
        yard.Step();
        EXPECT_EQ(stats.CoinMultiplier(), coinValue);
        EXPECT_EQ(ScoreMultiplierInfo::scoreMultiplier(), multiplier);
        // One announcement for the end of double score and one for plus multiplier. Double coins
        // does not touch the score multiplier and adds none.
        EXPECT_EQ(announced.Count(), before + 2);
    });
}

TEST(TimedPowerups, RestartingDoubleCoinsSwitchesItOffAndOnWithAFullTimerAndNoBlinks) {
    InFreshProcess([] {
        PowerupYard yard;
        yard.Modifiers().Add(yard.doubleCoins);
        yard.Run(5);
        // A count other than zero is set on purpose, so that the zero below can only come from the
        // reset.
        DoubleCoins::SetNumberOfAnimationBlinks(7);

        yard.Modifiers().Add(yard.doubleCoins);
        EXPECT_FALSE(DoubleCoins::HasDoubleCoinsModifier()) << "its reset switched it off";
        EXPECT_EQ(DoubleCoins::numberOfAnimationBlinks(), 0);
        yard.Step();
        EXPECT_TRUE(DoubleCoins::HasDoubleCoinsModifier());
        EXPECT_NEAR(yard.doubleCoins->Powerup()->timeLeft, 15, 0.05f);
    });
}

TEST(TimedPowerups, ExpireSoonLeavesASecondOnlyWhereAKindAllowsIt) {
    InFreshProcess([] {
        PowerupYard yard;
        for (const Member& member : members) {
            // All six kinds run side by side here, so one call has to treat each by its own rule.
            yard.Modifiers().Add(member.of(yard));
        }
        yard.Step();
        yard.Modifiers().ExpireSoon();
        for (const Member& member : members) {
            const bool shortens =
                member.type != UpgradeType::doubleMultiplier && member.type != UpgradeType::coinmagnet;
            // Exact equality works because no step follows ExpireSoon, so no time has been taken
            // off yet. Double score and coin magnet must keep a different time.
            EXPECT_EQ(member.of(yard)->Powerup()->timeLeft == CharacterModifierCollection::TIME_LEFT_FOR_EXPIRE_SOON,
                      shortens)
                << member.name;
        }
    });
}

}  // namespace
}  // namespace zemlin
