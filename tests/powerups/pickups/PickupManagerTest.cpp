/*
 * Drives the pickup manager through its passes and checks the books it keeps: the registry of
 * spawn points, the last spawn of each pickup and picker, and the rows of its two tables. Points
 * register themselves when the track places them and leave when their track object is deactivated.
 * In between, a pass either fills a point or marks it unavailable, and records where it spawned
 * something. The last test loads the shipped prefab instead of a test one.
 */
#include <gtest/gtest.h>

#include "powerups/pickups/PickerCollection.h"
#include "powerups/pickups/Pickers.h"
#include "powerups/pickups/PickupTrack.h"

namespace zemlin {
namespace {

using enum SpawnPointState;

// Makes unforced calls, which only count towards the next pass; every sixtieth call runs it.
void Calls(PickupManager& pickups, int count) {
    for (int call = 0; call < count; ++call) {
        pickups.UpdatePickerCollection(false);
    }
}

TEST(PickupManager, RunsItsPassOnEverySixtiethStepAndAtOnceWhenForced) {
    PickupTrack track;
    const Ref<PickupSpawnPoint> first = track.PointAt(1000);
    Calls(*track.pickups, 59);
    EXPECT_EQ(first->SpawnPointState(), UnspawnedAndAvailable);
    Calls(*track.pickups, 1);
    EXPECT_EQ(first->SpawnPointState(), Spawned);

    Calls(*track.pickups, 30);
    // Placed halfway through a count, where only a forced pass can fill it.
    const Ref<PickupSpawnPoint> second = track.PointAt(1100);
    track.pickups->UpdatePickerCollectionForced();
    EXPECT_EQ(second->SpawnPointState(), Spawned);

    // The forced pass started the count over: 30 more calls would have made 60 without it.
    const Ref<PickupSpawnPoint> third = track.PointAt(1200);
    Calls(*track.pickups, 59);
    EXPECT_EQ(third->SpawnPointState(), UnspawnedAndAvailable);
    Calls(*track.pickups, 1);
    EXPECT_EQ(third->SpawnPointState(), Spawned);
}

TEST(PickupManager, KeepsOneEntryAndOneSetOfHandlersForAPointRegisteredTwice) {
    PickupTrack track;
    // The recorders must be connected before the point is placed, because placing it already
    // registers it.
    auto registered = track.scene.Record(track.pickups->OnPickupSpawnPointRegistered);
    auto spawned = track.scene.Record(track.pickups->OnPickupSpawned);
    const Ref<PickupSpawnPoint> point = track.PointAt(1000);
    track.pickups->RegisterPickupSpawnPoint(*point);
    EXPECT_EQ(track.pickups->PickupSpawnPointList().size(), 1u);
    EXPECT_EQ(registered.Count(), 1);
    track.Pass();
    // One spawn reported once shows that the second registration did not connect the point's
    // handlers again.
    EXPECT_EQ(spawned.Count(), 1);

    auto deregistered = track.scene.Record(track.pickups->OnPickupSpawnPointDeregistered);
    // Deactivating the track object is enough to deregister the point; no call to the manager is
    // needed.
    point->Owner().Get<TrackObject>()->Deactivate();
    EXPECT_TRUE(track.pickups->PickupSpawnPointList().empty());
    EXPECT_EQ(deregistered.Count(), 1);
}

TEST(PickupManager, OffersAPointToOnePassOnlyUntilItsChunkComesBack) {
    PickupTrack track;
    const auto& rows = track.pickups->PickupDataTable();
    // The rows are shared, so changing a weight here changes what the manager's next pass draws
    // from.
    for (const Shared<PickupData>& row : rows) {
        row->SetSpawnWeight(0);
    }
    const Ref<PickupSpawnPoint> point = track.PointAt(1000);
    track.Pass();
    // With every weight at zero nothing can be drawn, and the point is used up by the attempt.
    EXPECT_EQ(point->SpawnPointState(), UnspawnedAndUnavailable);

    for (const Shared<PickupData>& row : rows) {
        row->SetSpawnWeight(1);
    }
    track.Pass();
    // Giving the weights back does not help: an unavailable point is passed over however many
    // passes follow.
    EXPECT_EQ(point->SpawnPointState(), UnspawnedAndUnavailable);

    const Ref<TrackObject> trackObject = point->Owner().Get<TrackObject>();
    // Going out of play and coming back makes the point available again, as when its chunk is
    // reused further on.
    trackObject->Deactivate();
    trackObject->Activate();
    track.Pass();
    EXPECT_EQ(point->SpawnPointState(), Spawned);
}

TEST(PickupManager, ForgetsLastSpawnsAtARunStartOrOnlyAtAGameStartByEachRowsMode) {
    PickupTrack track;
    PickupManager& pickups = *track.pickups;
    const int key = static_cast<int>(PickupType::Key);          // Forgotten at every start of running.
    const int jetpack = static_cast<int>(PickupType::JetPack);  // Only at a new game.
    const int picker = static_cast<int>(PickerType::Default);   // At every start of running.
    const int daily = static_cast<int>(PickerType::LetterHuntDaily);
    // Writes all four keys into both maps, though the checks below read pickup keys from the one
    // and picker keys from the other. The value only has to differ from 0, which stands for no
    // last spawn.
    for (auto* map : {&pickups.PickupLastSpawnZGamePosition, &pickups.PickerLastSpawnZGamePosition}) {
        (*map)[key] = (*map)[jetpack] = (*map)[picker] = (*map)[daily] = 800;
    }

    pickups.Game_OnRunStarted(true, false, false, false);  // A revive.
    EXPECT_EQ(pickups.PickupLastSpawnZGamePosition[key], 0);
    // Surviving a revive means the jetpack's minimum distance still counts from the last one,
    // across runs of the same game.
    EXPECT_EQ(pickups.PickupLastSpawnZGamePosition[jetpack], 800);
    EXPECT_EQ(pickups.PickerLastSpawnZGamePosition[picker], 0);
    EXPECT_EQ(pickups.PickerLastSpawnZGamePosition[daily], 0);

    pickups.Game_OnGameStarted();
    EXPECT_EQ(pickups.PickupLastSpawnZGamePosition[jetpack], 0);
}

TEST(PickupManager, RecordsAForcedSpawnForItsPickupButNeverForThePicker) {
    PickupTrack track;
    PickupManager& pickups = *track.pickups;
    // This point belongs to no chunk, so the test sets its position itself, in world units.
    const Ref<SceneObject> free = pickups.SpawnPickupSpawnPoint();
    ASSERT_TRUE(free);
    const Ref<PickupSpawnPoint> forced = free->Get<PickupSpawnPoint>();
    free->Node().SetPosition({20, 10, 4000});
    forced->SetSpawnPointForced(PickupType::Key, SpawnPointDifficulty::Easy, false, true, true);
    track.Pass();
    ASSERT_EQ(forced->SpawnPointState(), Spawned);
    EXPECT_EQ(pickups.PickupLastSpawnZGamePosition[static_cast<int>(PickupType::Key)], 4000);
    // A forced pickup holds back the next of its own kind but does not use up the picker's
    // distance, so the picker's next choice by chance is not delayed.
    EXPECT_EQ(pickups.PickerLastSpawnZGamePosition[static_cast<int>(PickerType::Default)], 0);

    const Ref<PickupSpawnPoint> chosen = track.PointAt(1000);
    track.Pass();
    ASSERT_EQ(chosen->SpawnPointState(), Spawned);
    // The point at 1000 m lies at 8000 world units, 8 to the metre, and this time the picker chose
    // it, so its own entry is written.
    EXPECT_EQ(pickups.PickerLastSpawnZGamePosition[static_cast<int>(PickerType::Default)], 8000);

    // Points handed out by the manager count as spawned until they are given back through Despawn.
    EXPECT_TRUE(pickups.IsSpawned(free));
    pickups.Despawn(free);
    EXPECT_FALSE(pickups.IsSpawned(free));
}

TEST(PickupManager, SetsThePickerStateOfARowAndLeavesTheCollectionAlone) {
    PickupTrack track;
    PickupManager& pickups = *track.pickups;
    const int before = pickups.PickerCollection()->Count();
    // Only the row changes. A picker that should take part in passes has to be added to the
    // collection separately.
    pickups.SetPickerState(PickerType::LetterHuntDaily, PickerEnabledState::Enabled);
    EXPECT_EQ(pickups.GetPickerDataForPickerType(PickerType::LetterHuntDaily)->PickerEnabledState(),
              PickerEnabledState::Enabled);
    EXPECT_EQ(pickups.PickerCollection()->Count(), before);
    pickups.SetPickerState(PickerType::XTest, PickerEnabledState::Enabled);  // No row: nothing happens.
    // The call for a missing row did not create one.
    EXPECT_FALSE(pickups.GetPickerDataForPickerType(PickerType::XTest));
    EXPECT_TRUE(pickups.PickerCollection()->HasPickerOfType<DefaultPicker>());
    EXPECT_FALSE(pickups.PickerCollection()->HasPickerOfType<LetterHuntDailyPicker>());
}

// The shipped rows: the weights are the upgrade catalogue's spawn weights, and a row left at the constructor's empty
// masks or weight would never spawn.
TEST(PickupManager, ShipsARowForEveryPickupWithItsWeightAndRunsTheDailyLetterLast) {
    // The nine ordinary weights add up to 180, so in a draw shared with a row of 1500000000 they
    // win less often than once in eight million. That large value is exact in a float, which lets
    // the check below compare for equality.
    const struct {
        PickupType type;
        float weight;
    } rows[] = {
        {PickupType::Key, 2},
        {PickupType::CoinMagnet, 29},
        {PickupType::SuperSneakers, 26},
        {PickupType::JetPack, 14},
        {PickupType::MysteryBox, 18},
        {PickupType::MultiplierScore2x, 29},
        {PickupType::MysteryPowerup, 23},
        {PickupType::LetterHuntCharacter, 25},
        {PickupType::LetterHuntDaily, 1500000000},
        {PickupType::SuperMysteryBox, 1500000000},
        {PickupType::TokenHunt, 1500000000},
        {PickupType::PogoStick, 14},
    };
    PickupTrack track(PickupManager::PrefabPath);
    const PickupManager& pickups = *track.pickups;
    for (const auto& [type, weight] : rows) {
        const Shared<PickupData> row = pickups.GetPickupDataForPickupType(type);
        ASSERT_TRUE(row) << EnumName(type);
        EXPECT_EQ(row->SpawnWeight(), weight) << EnumName(type);
        EXPECT_NE(static_cast<int>(row->SpawnPointDifficulty()), 0) << EnumName(type);
        EXPECT_NE(static_cast<int>(row->SpawnPointHeight()), 0) << EnumName(type);
        // Without a visual the row could be chosen but would have nothing to show.
        EXPECT_TRUE(row->PickupVisualsTemplate()) << EnumName(type);
    }
    const Shared<PickerData> daily = pickups.GetPickerDataForPickerType(PickerType::LetterHuntDaily);
    ASSERT_TRUE(daily);
    for (const Shared<PickerData>& picker : pickups.PickerDataTable()) {
        if (picker != daily) {
            // Strictly less, so a tie for last place fails too. The order matters because the
            // daily letter ends the pass when its pickup is on: any picker placed after it would
            // lose its turn.
            EXPECT_LT(picker->ExecutionOrder(), daily->ExecutionOrder()) << EnumName(picker->PickerType());
        }
    }
    EXPECT_TRUE(pickups.PickerCollection()->HasPickerOfType<DefaultPicker>());
}

}  // namespace
}  // namespace zemlin
