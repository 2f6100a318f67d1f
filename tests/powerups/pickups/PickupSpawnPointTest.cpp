/*
 * Takes a spawn point through its life: waiting until its position allows a pickup, holding one,
 * being collected or cleared, and giving its visual back. Most tests place a point on a
 * PickupTrack, run one pass to fill it and then touch or deactivate it. The state decides what a
 * point still reacts to, so a touch counts only while a pickup stands there. The early tests ask
 * only whether a point may be filled and run no pass.
 */
#include <gtest/gtest.h>

#include "engine/physics/Collider.h"
#include "powerups/pickups/PickupData.h"
#include "powerups/pickups/PickupRotate.h"
#include "powerups/pickups/PickupTrack.h"
#include "run/character/Character.h"
#include "save/store/SaveManager.h"
#include "standin/device/DeviceStandIn.h"
#include "track/route/GamePositionRoot.h"

namespace zemlin {
namespace {

using enum SpawnPointState;

// The limit is inclusive: 112.5 m, or 900 world units, is already far enough. Ignoring positions
// lifts it, so 100 m will do.
TEST(PickupSpawnPoint, WaitsUntilItIsFarEnoughAheadOfTheRunnerAndOfTheStart) {
    const struct {
        float metres;
        bool ignoresPositions;
        bool available;
    } cases[] = {
        {112.4f, false, false},  // Too near the runner, who stands at the start.
        {112.5f, false, true},
        {100, true, true},
        {-5, false, false},  // Behind the runner.
    };
    PickupTrack track;
    for (const auto& [metres, ignoresPositions, available] : cases) {
        const Ref<PickupSpawnPoint> point = track.PointAt(metres);
        point->SetWillIgnoreZPositionBeforeSpawn(ignoresPositions);
        EXPECT_EQ(point->IsAvailableForSpawning(), available) << metres;
    }
}

TEST(PickupSpawnPoint, WaitsForTheMinimumDistanceFromTheTracksStart) {
    // This limit is static and shared by all tests, so it is saved here and put back at the end.
    // The checks in between are EXPECT, because a failing ASSERT would return before the restoring
    // line.
    const float nearRunner = PickupManager::SpawnDistanceMinToCharacter;
    // Lowered so that the distance from the start decides the outcome; at its usual value the
    // runner's limit would refuse both points.
    PickupManager::SpawnDistanceMinToCharacter = 50;
    PickupTrack track;  // Pickups from 100 m on.
    EXPECT_FALSE(track.PointAt(99.9f)->IsAvailableForSpawning());
    EXPECT_TRUE(track.PointAt(100)->IsAvailableForSpawning());
    PickupManager::SpawnDistanceMinToCharacter = nearRunner;
}

// After a shift of the world a point's world z is far less than its distance along the track.
TEST(PickupSpawnPoint, MeasuresFromTheTracksStartInGamePositionsAfterTheWorldHasMovedBack) {
    DeviceStandIn::Install();
    SaveManager::Init();
    PickupTrack track("PickupTests/EventManager");  // Pickups from 360 m on.
    track.scene.Add<Game>();
    const Ref<Character> runner = track.scene.Add<Character>();
    const Ref<GamePositionRoot> origin = track.scene.Add<GamePositionRoot>();
    // Registers the runner's node with the origin, so that the shift of the world carries it
    // along.
    origin->AddOffsetTransform(runner->Node());
    track.scene.Step();
    runner->SetGamePosition({0, 0, 50000.4f});
    track.scene.Step();
    // Of the runner's 50000.4 units 49000 went into the offset, leaving it at world z 1000.4.
    ASSERT_EQ(origin->CurrentGameOffsetZ(), 49000);

    const Ref<PickupSpawnPoint> point = track.PointAt(243.75f);  // 119 m ahead of the runner, 6369 m from the start.
    // The point's world z is 1950, below the 2880 units that make 360 m, so measuring by world z
    // would refuse it. With the offset it stands at 50950, which is well past the start.
    EXPECT_TRUE(point->IsZPositionToGameStartAcceptableBeforeSpawn());
    EXPECT_TRUE(point->IsAvailableForSpawning());
}

TEST(PickupSpawnPoint, IsCollectedOnceAndThenGivesItsVisualBack) {
    PickupTrack track;
    const Ref<PickupSpawnPoint> point = track.PointAt(1000);
    track.Pass();
    ASSERT_EQ(point->SpawnPointState(), Spawned);
    // Held before the touch, because the point lets go of its visual once it is collected.
    const Ref<SceneObject> visual = point->SpawnedPickupIcon();
    ASSERT_TRUE(visual);
    EXPECT_TRUE(track.pickups->IsSpawned(visual));
    EXPECT_TRUE(point->Owner().Get<Collider>()->Enabled());
    EXPECT_TRUE(point->CanTriggerCollisionWithCharacter());
    const Ref<PickupRotate> spin = visual->Get<PickupRotate>();
    ASSERT_TRUE(spin);
    EXPECT_TRUE(spin->WillRotate());  // Its track object came into play with the point's.

    // Each recorder notes the state at the moment of its event, so a handler for a collected
    // pickup still finds the point in the collected state, before it turns to despawned.
    const auto collected = RecordStates(point->OnPickupCollected);
    const auto despawned = RecordStates(point->OnPickupDespawned);
    auto passedOn = track.scene.Record(track.pickups->OnPickupCollected);
    point->TriggerCollisionWithCharacter(nullptr);
    EXPECT_EQ(*collected, std::vector{SpawnedAndCollected});
    EXPECT_EQ(*despawned, std::vector{Despawned});
    EXPECT_EQ(passedOn.Count(), 1);
    // The collider goes off with the pickup, so the runner passes through the empty point.
    EXPECT_FALSE(point->Owner().Get<Collider>()->Enabled());
    EXPECT_FALSE(point->CanTriggerCollisionWithCharacter());
    EXPECT_FALSE(track.pickups->IsSpawned(visual));
    EXPECT_FALSE(point->SpawnedPickupIcon());
    EXPECT_FALSE(spin->WillRotate());

    // A second touch, as from another contact in the same pass through the point, must not give
    // the pickup twice.
    point->TriggerCollisionWithCharacter(nullptr);
    EXPECT_EQ(collected->size(), 1u);
    EXPECT_EQ(passedOn.Count(), 1);
}

TEST(PickupSpawnPoint, GivesNothingForATouchAfterItsPickupWasTakenAway) {
    PickupTrack track;
    const Ref<PickupSpawnPoint> point = track.PointAt(1000);
    track.Pass();
    ASSERT_EQ(point->SpawnPointState(), Spawned);
    // Takes the pickup away without collecting it; a touch that still arrives afterwards then
    // finds nothing to give.
    point->DeactivateAndDespawnChild();
    auto collected = track.scene.Record(track.pickups->OnPickupCollected);
    point->TriggerCollisionWithCharacter(nullptr);
    EXPECT_EQ(collected.Count(), 0);
}

TEST(PickupSpawnPoint, LosesItsPickupAndLeavesTheRegistryWhenItsChunkIsCleared) {
    PickupTrack track;
    const Ref<PickupSpawnPoint> point = track.PointAt(1000);
    track.Pass();
    const Ref<SceneObject> visual = point->SpawnedPickupIcon();
    ASSERT_TRUE(visual);
    auto despawned = track.scene.Record(track.pickups->OnPickupDespawned);
    // Clearing the chunk does all of it in one step: the visual goes back, the despawn is reported
    // once and the point leaves the registry.
    point->Owner().Get<TrackObject>()->Deactivate();
    EXPECT_FALSE(track.pickups->IsSpawned(visual));
    EXPECT_EQ(point->SpawnPointState(), Despawned);
    EXPECT_EQ(despawned.Count(), 1);
    EXPECT_TRUE(track.pickups->PickupSpawnPointList().empty());
    EXPECT_FALSE(point->CanTriggerCollisionWithCharacter());
}

TEST(PickupSpawnPoint, NamingItsPickupInTheChunkIgnoresWhereItStands) {
    PickupTrack track;
    // At 10 m the point is far inside the runner's limit of 112.5 m, so it could not be filled if
    // its position counted.
    const Ref<PickupSpawnPoint> point = track.PointAt(10, "PickupTests/ForcedPoint");
    EXPECT_TRUE(point->WillIgnoreZPositionBeforeSpawn());
    track.Pass();
    ASSERT_EQ(point->SpawnPointState(), Spawned);
    EXPECT_EQ(point->PickupData()->PickupType(), PickupType::Key);
}

TEST(PickupSpawnPoint, CanBeMarkedUnavailableOnlyWhileAvailable) {
    PickupTrack track;
    const Ref<PickupSpawnPoint> point = track.PointAt(1000);
    track.Pass();
    ASSERT_EQ(point->SpawnPointState(), Spawned);
    point->MarkAsUnavailable();
    // The call is ignored in any state but available; otherwise a pickup standing on the track
    // could no longer be told from an empty point.
    EXPECT_EQ(point->SpawnPointState(), Spawned);
}

}  // namespace
}  // namespace zemlin
