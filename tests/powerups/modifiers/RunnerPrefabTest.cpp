#include <gtest/gtest.h>

#include "engine/physics/Collider.h"
#include "foundation/scene/CollisionNotifier.h"
#include "powerups/modifiers/CharacterModifierCollection.h"
#include "powerups/modifiers/CoinMagnet.h"
#include "powerups/modifiers/SuperSneakers.h"
#include "run/PassiveGame.h"
#include "run/character/Character.h"
#include "run/character/RunnerYard.h"
#include "support/FreshProcess.h"
#include "support/TestScene.h"

namespace zemlin {
namespace {

TEST(RunnerPrefab, CarriesOneOfEachPowerupAndMagnetVolumesThatAreOffUntilTheirPowerupRuns) {
    InFreshProcess([] {
        TestScene scene;
        PrepareTheGame();
        scene.Spawn("Prefabs/Game/Character");
        const Ref<Game> game = AddPassiveGame();
        scene.Step();
        CharacterModifierCollection& modifiers = game->Modifiers();
        EXPECT_TRUE(modifiers.CoinMagnet());
        EXPECT_TRUE(modifiers.SuperSneakes());
        EXPECT_TRUE(modifiers.DoubleJump());
        EXPECT_TRUE(modifiers.DoubleCoins());
        EXPECT_TRUE(modifiers.DoubleScoreMultiplier());
        EXPECT_TRUE(modifiers.PlusMultiplier());

        const Ref<Character> runner = Character::Instance();
        ASSERT_TRUE(runner->CoinMagnetCollider);
        ASSERT_TRUE(runner->CoinMagnetLongCollider);
        const Ref<engine::Collider> magnetVolume = runner->CoinMagnetCollider->Collider();
        const Ref<engine::Collider> longVolume = runner->CoinMagnetLongCollider->Collider();
        EXPECT_FALSE(magnetVolume->Enabled());
        EXPECT_FALSE(longVolume->Enabled());
        // Wide enough to reach the far lane from an outer one.
        EXPECT_GE(magnetVolume->WorldBounds().Size().x, 80);
        EXPECT_GE(longVolume->WorldBounds().Size().x, 80);

        modifiers.Add(modifiers.CoinMagnet());
        modifiers.Add(modifiers.SuperSneakes());
        modifiers.Update();
        EXPECT_TRUE(magnetVolume->Enabled());
        EXPECT_TRUE(longVolume->Enabled());
        EXPECT_TRUE(runner->IsJumpingHigher());

        modifiers.StopWithNoEnding();
        modifiers.Update();
        EXPECT_FALSE(magnetVolume->Enabled());
        EXPECT_FALSE(longVolume->Enabled());
        EXPECT_FALSE(runner->IsJumpingHigher());
    });
}

}  // namespace
}  // namespace zemlin
