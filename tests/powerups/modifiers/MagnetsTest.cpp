/*
 * Covers the two magnets of the runner and the flight of what they catch. The coin magnet and the
 * long magnet each have a trigger volume that is enabled while they pull; a catch then starts a
 * timed flight to the runner that ends in one completion. Some tests drive a flight object by
 * hand, others raise a volume's trigger event directly, so no real overlap has to be arranged.
 * Adding or stopping a modifier is mostly followed by a step, because its effect is expected only
 * once the collection has been updated.
 */
#include <gtest/gtest.h>

#include "data/catalogues/BoardId.h"
#include "powerups/PowerupYard.h"
#include "powerups/coins/Coin.h"
#include "powerups/coins/CoinManager.h"
#include "powerups/modifiers/CoinMagnetMovement.h"
#include "powerups/pickups/PickupManager.h"
#include "powerups/pickups/PickupSpawnPoint.h"
#include "run/states/GameStateMachine.h"
#include "save/facades/PlayerSave.h"
#include "support/FreshProcess.h"
#include "track/objects/TrackObject.h"
#include "track/route/GamePositionRoot.h"

namespace zemlin {
namespace {

TEST(CoinMagnet, SwitchesItsVolumeOnForItsTimeAndARestartTakesAFullTimer) {
    InFreshProcess([] {
        PowerupYard yard;
        yard.Modifiers().Add(yard.magnet);
        yard.Step();
        EXPECT_TRUE(yard.magnet->IsActive());
        EXPECT_TRUE(yard.magnetVolume->Enabled());
        EXPECT_EQ(GameStats::Instance().CoinMagnetPickupsCollected(), 0) << "only the pickup counts a magnet pickup";

        // Six of the ten seconds pass, which leaves 4. The restart below then has to show 10
        // again, a value that a timer merely running on could not reach.
        yard.Run(6);
        const float left = yard.magnet->Powerup()->timeLeft;
        EXPECT_NEAR(left, 4, 0.05f);
        // Adding a modifier that is already running works in two stages: the add itself ends the
        // old run, and the next step begins the new one. The volume is therefore off in between.
        yard.Modifiers().Add(yard.magnet);
        EXPECT_FALSE(yard.magnetVolume->Enabled()) << "the restart ends the magnet first";
        yard.Step();
        EXPECT_TRUE(yard.magnetVolume->Enabled());
        EXPECT_NEAR(yard.magnet->Powerup()->timeLeft, 10, 0.05f);

        // Slightly more than the full ten seconds, so that the last frames cannot decide the
        // result.
        yard.Run(10.2f);
        EXPECT_FALSE(yard.Modifiers().IsActive(*yard.magnet));
        EXPECT_FALSE(yard.magnet->IsActive());
        EXPECT_FALSE(yard.magnetVolume->Enabled());
    });
}

TEST(CoinMagnetMovement, FliesToTheRunnerFasterAsTheRunSpeedsUpAndArrivesOnce) {
    const struct {
        float speed;
        float seconds;  ///< 150 units at a pull of 150 times the speed over 110.
    } cases[] = {{110, 1}, {220, 0.5f}};
    // At speed 110 the pull is 150, so 150 units take one second; at 220 it is 300, and the same
    // way takes half a second.
    for (const auto& [speed, seconds] : cases) {
        InFreshProcess([&] {
            PowerupYard yard(speed);
            SceneObject& coin = Scene::Create("Coin");
            const Vec3 runner = yard.runner->TransformPosition();
            coin.Node().SetPosition(runner + Vec3(0, 0, 150));
            CoinMagnetMovement flight(&coin.Node(), {0, -6, 0}, false);
            int arrivals = 0;
            flight.OnComplete.Add(Unowned([&arrivals] { ++arrivals; }));
            flight.Activate(150);

            const auto step = [&](float time) {
                // Time is turned into whole frames at 60 a second, rounded to the nearest. For the
                // one-second flight, 0.5 gives 30 frames, and 0.5 + 0.02 gives 31.2, so 31: one
                // frame beyond the nominal end.
                const int frames = static_cast<int>(std::lround(time * 60));
                for (int frame = 0; frame < frames; ++frame) {
                    // The flight is a local object that this test updates itself, after the step,
                    // so it aims at where the runner stands in that frame.
                    yard.Step();
                    flight.Update();
                }
            };
            step(seconds / 2);
            // Halfway in time is a quarter of the way, since the pull grows with the square of the time.
            EXPECT_NEAR(coin.Node().Position().z, runner.z + 150 * 0.75f, 2) << speed;
            EXPECT_EQ(arrivals, 0);
            step(seconds / 2 + 0.02f);
            EXPECT_EQ(arrivals, 1) << speed;
            EXPECT_FALSE(flight.IsActive());
            // Below the runner by the offset would be in the ground under her: it comes no lower than its halo
            // touching that ground.
            EXPECT_NEAR(coin.Node().Position().y, yard.runner->Node().Position().y + 4.6f, 0.01f);
            // Twelve more updates after the arrival must not raise the completion a second time.
            step(0.2f);
            EXPECT_EQ(arrivals, 1);
        });
    }
}

TEST(CoinMagnetMovement, ACoinCaughtAtTheRunnerArrivesAtOnce) {
    InFreshProcess([] {
        PowerupYard yard;
        SceneObject& coin = Scene::Create("Coin");
        coin.Node().SetPosition(yard.runner->TransformPosition());
        CoinMagnetMovement flight(&coin.Node(), {0, -6, 0}, true);
        int arrivals = 0;
        flight.OnComplete.Add(Unowned([&arrivals] { ++arrivals; }));
        flight.Activate(200);
        // Coin and runner share one position, so the way is zero long and a single update has to
        // complete the flight.
        flight.Update();
        EXPECT_EQ(arrivals, 1) << "a flight of no length must not wait for ever";
    });
}

TEST(CoinMagnetMovement, FliesOnThroughAShiftOfTheFloatingOrigin) {
    InFreshProcess([] {
        PowerupYard yard;
        const Ref<GamePositionRoot> origin = Scene::Create("Origin").Add<GamePositionRoot>();
        SceneObject& section = Scene::Create("Section");
        // The runner and the section are both registered with the origin. The coin is not, and is
        // carried along as a child of the section.
        origin->AddOffsetTransform(yard.runner->Node());
        origin->AddOffsetTransform(section.Node());
        yard.Step();
        // The runner stands at 49950 and the coin at 50100, so the flight starts with 150 units to
        // go.
        yard.runner->SetGamePosition({0, 0, 49950});
        SceneObject& coin = Scene::Create("Coin");
        coin.Node().SetParent(section.Node());
        coin.Node().SetPosition({0, 0, 50100});
        CoinMagnetMovement flight(&coin.Node(), {0, -6, 0}, false);
        flight.Activate(150);

        for (int frame = 0; frame < 30; ++frame) {
            yard.Step();
            flight.Update();
        }
        // This puts the runner just past 50000, and the step after it moves the origin by 49000 in
        // the middle of the flight.
        yard.runner->SetGamePosition({0, 0, 50000.4f});
        yard.Step();
        ASSERT_EQ(origin->CurrentGameOffsetZ(), 49000);
        flight.Update();

        // Half the second's flight: a quarter of the way from where the coin was, in the world as it now stands.
        const float runnerZ = yard.runner->Node().Position().z;
        // The coin must still lie between the runner and its starting distance of 150. A start
        // point remembered in the old coordinates, near 50100, would break the upper bound.
        EXPECT_GT(coin.Node().Position().z, runnerZ);
        EXPECT_LT(coin.Node().Position().z, runnerZ + 150);
    });
}

TEST(LongMagnet, FollowsTheSneakersUnlessAGliderBoardIsOutAndANewRunSwitchesItOff) {
    const struct {
        const char* situation;
        bool gliderOut;
        bool onAfterTheSneakers;
    } cases[] = {{"on foot", false, false}, {"on a glider board", true, true}};
    for (const auto& [situation, gliderOut, onAfterTheSneakers] : cases) {
        InFreshProcess([&] {
            PowerupYard yard;
            // The glider board is the chosen board in both rows; only whether it is out differs.
            // Its active flag is set directly, without adding the board to the collection.
            PlayerSave::SetCurrentBoardId(BoardId::gliderboard);
            yard.board->isActive = gliderOut;
            yard.Modifiers().Add(yard.sneakers);
            yard.Step();
            EXPECT_TRUE(yard.longMagnet->LongMagnetSuction().Value()) << situation;

            yard.Modifiers().Stop();
            yard.Step();
            EXPECT_EQ(yard.longMagnet->LongMagnetSuction().Value(), onAfterTheSneakers) << situation;
            EXPECT_EQ(yard.longMagnetVolume->Enabled(), onAfterTheSneakers) << situation;

            // Going to false first makes the second assignment a real change, as at the start of a
            // new run. In the glider row the suction is still on here, so this is the row that
            // proves the switching off.
            yard.game->IsInGame.SetValue(false);
            yard.game->IsInGame.SetValue(true);
            EXPECT_FALSE(yard.longMagnet->LongMagnetSuction().Value()) << situation;
            EXPECT_FALSE(yard.longMagnetVolume->Enabled()) << situation;
        });
    }
}

TEST(LongMagnet, PullsASpawnedPickupInAndCollectsItWhenThePullEnds) {
    InFreshProcess([] {
        PowerupYard yard;
        const Ref<PickupManager> pickups = yard.scene.Spawn<PickupManager>("PickupTests/Manager");
        const Ref<PickupSpawnPoint> point = yard.scene.Spawn<PickupSpawnPoint>("Prefabs/Pickups/PickupSpawnPoint");
        point->Node().SetPosition({0, 6, 1000 * Game::DISTANCE_PER_METER});
        point->Owner().Get<TrackObject>()->Activate();
        // The point is placed and activated before the forced update, and the assertion after it
        // makes sure that a pickup was really spawned before the magnet is tried on it.
        pickups->UpdatePickerCollectionForced();
        ASSERT_EQ(point->SpawnPointState(), SpawnPointState::Spawned);
        const Ref<SceneObject> visual = point->SpawnedPickupIcon();
        ASSERT_TRUE(visual);
        // 100 units ahead at a pull of 200 and the slowest speed: half a second.
        visual->Node().SetPosition(yard.controller->Node().Position() + Vec3(0, 0, 100));
        auto collected = yard.scene.Record(point->OnPickupCollected);
        yard.Modifiers().Add(yard.sneakers);
        yard.Step();

        yard.runner->CoinMagnetLongCollider->TriggerEnter.Raise(*point->Owner().Get<Collider>());
        // The pull takes 100 / 200 = 0.5 seconds: after 0.4 nothing may be collected, after 0.6 in
        // all exactly one pickup is.
        yard.Run(0.4f);
        EXPECT_EQ(collected.Count(), 0) << "still on its way";
        yard.Run(0.2f);
        EXPECT_EQ(collected.Count(), 1);
        EXPECT_NE(point->SpawnPointState(), SpawnPointState::Spawned);
    });
}

// The coin magnet keeps to the runner's level, with 70 as the line between the track and the top level; the long
// magnet pulls at any height, but nothing while a flight is under way.
TEST(Magnets, TheCoinMagnetPullsOnTheRunnersLevelTheLongOneAtAnyHeightAndNeitherTheLongOneInFlight) {
    enum class Pull { CoinMagnet, LongMagnet };
    const struct {
        const char* situation;
        Pull magnet;
        float coinY;
        float runnerY;
        bool inFlight;
        bool pulled;
    } cases[] = {
        {"coin magnet, both on the track", Pull::CoinMagnet, 5, 0, false, true},
        {"coin magnet, coin on the top level", Pull::CoinMagnet, 80, 0, false, false},
        {"coin magnet, runner on the top level", Pull::CoinMagnet, 5, 80, false, false},
        {"coin magnet, coin at exactly 70", Pull::CoinMagnet, 70, 0, false, false},
        {"coin magnet, both on the top level", Pull::CoinMagnet, 80, 75, false, true},
        {"long magnet, coin on the top level", Pull::LongMagnet, 80, 0, false, true},
        {"long magnet in a jetpack flight", Pull::LongMagnet, 5, 0, true, false},
    };
    // The level rule can be read from the rows: a coin at 80 and a runner at 75 are both above 70
    // and match, while a coin at exactly 70 already counts as top level and is not pulled to a
    // runner at 0.
    for (const auto& [situation, magnet, coinY, runnerY, inFlight, pulled] : cases) {
        InFreshProcess([&] {
            TestScene scene;
            const Ref<Game> game = StartShippedRun(scene);
            ASSERT_TRUE(GameStateMachine::IsInGame());
            CharacterModifierCollection& modifiers = game->Modifiers();
            // Both magnets run in every row. Which one is tested depends only on the volume whose
            // event is raised further down.
            modifiers.Add(modifiers.CoinMagnet());
            modifiers.Add(modifiers.SuperSneakes());
            scene.Step();
            if (inFlight) {
                game->StartJetpack();
                scene.Step();
                ASSERT_TRUE(game->IsInJetpackMode()) << situation;
            }

            const Ref<Character> runner = Character::Instance();
            const Vec3 at = runner->Node().Position();
            // Only the height is changed. The coin goes into the same lane 40 units ahead, so that
            // height and flight are what set the rows apart.
            runner->Node().SetPosition({at.x, runnerY, at.z});
            const Ref<Coin> coin = CoinManager::Instance()->SpawnCoin({at.x, coinY, at.z + 40}, nullptr);
            Collider& coinCollider = *coin->Owner().Get<Collider>();
            const Ref<CollisionNotifier> volume =
                magnet == Pull::CoinMagnet ? runner->CoinMagnetCollider : runner->CoinMagnetLongCollider;
            volume->TriggerEnter.Raise(coinCollider);

            // A coin in flight has its collider off until it arrives.
            EXPECT_EQ(!coinCollider.Enabled(), pulled) << situation;
        });
    }
}

}  // namespace
}  // namespace zemlin
