/*
 * Checks how the run controller takes power-ups in and holds them. One test passes seven kinds
 * through AddModifierSafe and counts the change events and pickup counters, one covers a repeated
 * board and a kind that is turned down, and one freezes timers through the controller's own pause.
 * Game statistics are shared through a singleton, so each case runs in a fresh process and can
 * expect a counter of exactly 1.
 */
#include <functional>

#include <gtest/gtest.h>

#include "powerups/PowerupYard.h"
#include "support/CapturedConsole.h"
#include "support/FreshProcess.h"

namespace zemlin {
namespace {

/// A kind of power-up that the run controller has no rule for.
struct Stranger : CharacterModifier {};

TEST(Game, AddsPowerupsForTheDebuggingKeysByTheRulesOfTheRun) {
    const struct {
        const char* name;
        std::function<Ref<CharacterModifier>(const PowerupYard&)> of;
        std::function<int()> pickups;  ///< The pickup counter that it feeds, if any.
    } cases[] = {
        {"super sneakers", [](const PowerupYard& yard) { return yard.sneakers; },
         [] { return GameStats::Instance().SuperSneakerPickupsCollected(); }},
        {"double score", [](const PowerupYard& yard) { return yard.doubleScore; },
         [] { return GameStats::Instance().DoubleMultiplierPickupsCollected(); }},
        {"coin magnet", [](const PowerupYard& yard) { return yard.magnet; },
         [] { return GameStats::Instance().CoinMagnetPickupsCollected(); }},
        {"double jump", [](const PowerupYard& yard) { return yard.doubleJump; }, nullptr},
        {"double coins", [](const PowerupYard& yard) { return yard.doubleCoins; }, nullptr},
        {"plus multiplier", [](const PowerupYard& yard) { return yard.plusMultiplier; }, nullptr},
        {"board", [](const PowerupYard& yard) { return yard.board; }, nullptr},
    };
    for (const auto& [name, of, pickups] : cases) {
        InFreshProcess([&] {
            PowerupYard yard;
            const Ref<CharacterModifier> modifier = of(yard);
            // The recorder has to exist before the add, or the one change it should count would be
            // missed.
            auto changes = yard.scene.Record(Game::OnCharacterModifierCollectionChanged);
            yard.game->AddModifierSafe(modifier);
            EXPECT_TRUE(yard.Modifiers().IsActive(*modifier)) << name;
            EXPECT_EQ(changes.Count(), 1) << name;
            // A nullptr row leaves the std::function empty, and an empty one tests false; calling
            // it would throw std::bad_function_call.
            if (pickups) {
                EXPECT_EQ(pickups(), 1) << name;
            }
        });
    }
}

TEST(Game, AddsNoSecondBoardAndNoKindWithoutARule) {
    InFreshProcess([] {
        PowerupYard yard;
        CapturedConsole console;
        auto changes = yard.scene.Record(Game::OnCharacterModifierCollectionChanged);
        yard.game->AddModifierSafe(yard.board);
        yard.game->AddModifierSafe(yard.board);
        EXPECT_EQ(changes.Count(), 1) << "a board that is among the power-ups is not restarted";

        // The refusal shows in two ways: the modifier stays out of the collection, and the console
        // gets one message that ends in the type's name.
        const Ref<Stranger> stranger = Scene::Create("Stranger").Add<Stranger>();
        yard.game->AddModifierSafe(stranger);
        EXPECT_FALSE(yard.Modifiers().IsActive(*stranger));
        EXPECT_EQ(console.CountOf("Add an 'if-else' for : Stranger"), 1);
    });
}

TEST(Game, ItsPowerupPauseHoldsEveryPowerupAndItsTimer) {
    InFreshProcess([] {
        PowerupYard yard;
        yard.Modifiers().Add(yard.magnet);
        yard.Modifiers().Add(yard.doubleCoins);
        yard.Step();
        yard.game->SetIsPausedPowerups(true);
        // Read after the pause is set, so that the frozen timer can be compared exactly. After the
        // pause a tolerance is needed, since two seconds are taken off frame by frame.
        const float left = yard.magnet->Powerup()->timeLeft;
        yard.Run(2);
        EXPECT_TRUE(yard.magnet->Paused());
        EXPECT_TRUE(yard.doubleCoins->Paused());
        EXPECT_EQ(yard.magnet->Powerup()->timeLeft, left);

        yard.game->SetIsPausedPowerups(false);
        yard.Run(2);
        EXPECT_FALSE(yard.magnet->Paused());
        EXPECT_NEAR(yard.magnet->Powerup()->timeLeft, left - 2, 0.05f);
    });
}

}  // namespace
}  // namespace zemlin
