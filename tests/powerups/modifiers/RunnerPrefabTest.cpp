/*
 * Checks the shipped runner prefab with the modifiers it carries, rather than ones put together
 * for a test. Two tests spawn the prefab under a passive run controller and update the modifier
 * collection by hand; the last starts a whole run and leaves it for the menu. The results are read
 * where players would notice them: trigger volumes, the higher jump, the animation state and the
 * list of active power-ups.
 */
#include <gtest/gtest.h>

#include "engine/animation/ClipPlayer.h"
#include "engine/animation/ClipState.h"
#include "engine/physics/Collider.h"
#include "foundation/scene/CollisionNotifier.h"
#include "powerups/PowerupYard.h"
#include "powerups/hoverboard/Hoverboard.h"
#include "powerups/modifiers/CharacterModifierCollection.h"
#include "powerups/modifiers/CoinMagnet.h"
#include "powerups/modifiers/DoubleCoins.h"
#include "powerups/modifiers/DoubleJump.h"
#include "powerups/modifiers/DoubleScoreMultiplier.h"
#include "powerups/modifiers/PlusMultiplier.h"
#include "powerups/modifiers/SuperSneakers.h"
#include "presentation/character/CharacterRendering.h"
#include "run/PassiveGame.h"
#include "run/character/Character.h"
#include "run/character/RunnerYard.h"
#include "run/states/GameStateMachine.h"
#include "run/stats/GameStats.h"
#include "support/FreshProcess.h"
#include "support/TestScene.h"

namespace zemlin {
namespace {

/// The runner of the game scene, with a run controller that leaves the playing to the test.
Ref<Game> SpawnTheRunner(TestScene& scene) {
    // The runner is in the scene before the controller is added, and both get one step before a
    // test uses them.
    PrepareTheGame();
    scene.Spawn("Prefabs/Game/Character");
    const Ref<Game> game = AddPassiveGame();
    scene.Step();
    return game;
}

TEST(RunnerPrefab, CarriesOneOfEachPowerupAndMagnetVolumesThatAreOffUntilTheirPowerupRuns) {
    InFreshProcess([] {
        TestScene scene;
        CharacterModifierCollection& modifiers = SpawnTheRunner(scene)->Modifiers();
        EXPECT_TRUE(modifiers.CoinMagnet());
        EXPECT_TRUE(modifiers.SuperSneakes());
        EXPECT_TRUE(modifiers.DoubleJump());
        EXPECT_TRUE(modifiers.DoubleCoins());
        EXPECT_TRUE(modifiers.DoubleScoreMultiplier());
        EXPECT_TRUE(modifiers.PlusMultiplier());
        const Ref<CharacterModifier> timed[] = {
            modifiers.CoinMagnet(),  modifiers.SuperSneakes(),          modifiers.DoubleJump(),
            modifiers.DoubleCoins(), modifiers.DoubleScoreMultiplier(), modifiers.PlusMultiplier(),
            modifiers.Hoverboard()};
        // The hoverboard is in this list too, so a sound is demanded of seven modifiers. The name
        // in the message tells which one lacks its clip.
        for (const Ref<CharacterModifier>& modifier : timed) {
            EXPECT_TRUE(modifier->powerDownSound.Clip) << modifier->Name() << " runs out in silence";
        }

        const Ref<Character> runner = Character::Instance();
        ASSERT_TRUE(runner->CoinMagnetCollider);
        ASSERT_TRUE(runner->CoinMagnetLongCollider);
        const Ref<engine::Collider> magnetVolume = runner->CoinMagnetCollider->Collider();
        const Ref<engine::Collider> longVolume = runner->CoinMagnetLongCollider->Collider();
        // Checked before anything is added: a volume that the prefab left enabled would pull
        // without a power-up, and the checks after the update would pass for the wrong reason.
        EXPECT_FALSE(magnetVolume->Enabled());
        EXPECT_FALSE(longVolume->Enabled());
        // Wide enough to reach the far lane from an outer one.
        EXPECT_GE(magnetVolume->WorldBounds().Size().x, 80);
        EXPECT_GE(longVolume->WorldBounds().Size().x, 80);

        modifiers.Add(modifiers.CoinMagnet());
        modifiers.Add(modifiers.SuperSneakes());
        // Adding alone is not relied on to switch anything; the effects are read after an update
        // of the collection. The stop below is followed by an update in the same way.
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

TEST(RunnerPrefab, TheMagnetIsHeldUpInOneArmOverTheRunningBody) {
    InFreshProcess([] {
        TestScene scene;
        CharacterModifierCollection& modifiers = SpawnTheRunner(scene)->Modifiers();
        modifiers.Add(modifiers.CoinMagnet());
        modifiers.Update();
        const Ref<ClipPlayer> animation = CharacterRendering::Instance()->CharacterAnimation();
        ASSERT_TRUE(animation);
        const Ref<ClipState> hold = animation->FindState("hold_magnet");
        ASSERT_TRUE(hold);
        // The hold clip has to be enabled on its own layer with its own weight. Merely finding the
        // state would only show that the clip exists.
        EXPECT_TRUE(hold->Enabled());
        EXPECT_EQ(hold->Layer(), 4);
        EXPECT_FLOAT_EQ(hold->Weight(), 0.9f);
    });
}

TEST(RunnerPrefab, LeavingARunForTheMenuEndsEveryPowerupEvenOnesPausedInAFlight) {
    InFreshProcess([] {
        TestScene scene;
        const Ref<Game> game = StartShippedRun(scene);
        ASSERT_TRUE(GameStateMachine::IsInGame());
        CharacterModifierCollection& modifiers = game->Modifiers();
        const Ref<SuperSneakers> sneakers = modifiers.SuperSneakes();
        const Ref<CoinMagnet> magnet = modifiers.CoinMagnet();
        modifiers.Add(sneakers);
        modifiers.Add(magnet);
        // The modifiers must really be running before they are paused and ended, or the checks at
        // the end would hold without the menu having done anything.
        scene.Step(3);
        ASSERT_TRUE(sneakers->IsActive());
        ASSERT_TRUE(magnet->IsActive());
        // The pause is set directly, without a flight, so no landing can come to resume the
        // modifiers before the menu is opened.
        modifiers.PauseInJetpackMode();

        game->StartTopMenu();

        // No step lies between the call and these checks, so everything must have ended inside
        // StartTopMenu itself. Membership in the collection and each modifier's own state are
        // checked separately, since one could be cleared without the other.
        EXPECT_FALSE(modifiers.IsActive(*sneakers));
        EXPECT_FALSE(modifiers.IsActive(*magnet));
        EXPECT_FALSE(sneakers->IsActive());
        EXPECT_FALSE(magnet->IsActive());
        const Ref<Character> runner = Character::Instance();
        EXPECT_FALSE(runner->IsJumpingHigher());
        EXPECT_FALSE(runner->CoinMagnetCollider->Collider()->Enabled());
        EXPECT_TRUE(GameStats::Instance().GetActivePowerups().empty());
    });
}

}  // namespace
}  // namespace zemlin
