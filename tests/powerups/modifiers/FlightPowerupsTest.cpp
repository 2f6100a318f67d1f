/*
 * Runs one scenario for three kinds of flight, each in a process of its own. Super sneakers and a
 * coin magnet are added to a running game, the flight is started through a member function
 * pointer, and the pause flags are compared in the air and after the landing. The sneakers have to
 * rest while the magnet runs on, so the pair shows that the pause is selective.
 */
#include <gtest/gtest.h>

#include "engine/scene/Scene.h"
#include "powerups/modifiers/CharacterModifierCollection.h"
#include "powerups/modifiers/CoinMagnet.h"
#include "powerups/modifiers/SuperSneakers.h"
#include "run/states/GameScene.h"
#include "support/FreshProcess.h"

namespace zemlin {
namespace {

using Machine = GameStateMachine;

struct RunWithPowerups {
    RunWithPowerups() {
        SceneObject& powerups = Scene::Create("Powerups");
        sneakers = powerups.Add<SuperSneakers>();
        magnet = powerups.Add<CoinMagnet>();
    }

    GameScene run;
    Ref<SuperSneakers> sneakers;
    Ref<CoinMagnet> magnet;
};

TEST(FlyingState, EachFlightRestsThePowerupsThatRestInFlightUntilItLands) {
    const struct {
        const char* flight;
        void (Game::*start)();
        int state;
    } cases[] = {
        {"jetpack", &Game::StartJetpack, Machine::JetpackStateId},
        {"head start", &Game::Megaheadstart, Machine::HeadstartStateId},
        {"pogo stick", &Game::PickupPogostick, Machine::PogostickStateId},
    };
    for (const auto& [flight, start, state] : cases) {
        InFreshProcess([&] {
            RunWithPowerups yard;
            GameScene& run = yard.run;
            run.StartRunning();
            CharacterModifierCollection& powerups = run.game->Modifiers();
            powerups.Add(yard.sneakers);
            powerups.Add(yard.magnet);
            run.scene.Step();

            ((*run.game).*start)();
            // This must stop the case on failure: had the state stayed at running, the wait for
            // the landing below would be met at once and prove nothing.
            ASSERT_EQ(GameScene::StateId(), state) << flight;
            EXPECT_TRUE(yard.sneakers->Paused()) << flight;
            EXPECT_FALSE(yard.magnet->Paused()) << flight;
            ASSERT_TRUE(run.scene.RunUntil([] { return GameScene::StateId() == Machine::RunningStateId; }, 15s));
            EXPECT_FALSE(yard.sneakers->Paused()) << flight;
            EXPECT_TRUE(powerups.IsActive(*yard.sneakers)) << "its timer stood still in the air; " << flight;
        });
    }
}

}  // namespace
}  // namespace zemlin
