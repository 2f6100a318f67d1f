/*
 * Runs pickers over spawn points on a small test track and looks at which points they fill. A test
 * places points by their distance in metres, lets one pass run, then reads the state of the points
 * and the pickup they hold. A point that a pass leaves empty becomes unavailable, so later passes
 * need fresh points. The last two tests need no points: one calls the weighted choice directly,
 * the other only adds a picker.
 */
#include <gtest/gtest.h>

#include "engine/runtime/Errors.h"
#include "engine/runtime/Random.h"
#include "powerups/pickups/PickerCollection.h"
#include "powerups/pickups/Pickers.h"
#include "powerups/pickups/PickupTrack.h"

namespace zemlin {
namespace {

using enum SpawnPointState;

TEST(Pickers, TheDailyLetterRunsFirstAndEndsThePassWheneverItsPickupIsOn) {
    PickupTrack track;
    track.pickups->PickerCollection()->Add(MakeShared<LetterHuntDailyPicker>());  // Execution order 1, the default 5.
    const Ref<PickupSpawnPoint> first = track.PointAt(1000);
    const Ref<PickupSpawnPoint> second = track.PointAt(1020);  // Within the letters' 1000 m of each other.
    track.Pass();
    ASSERT_EQ(first->SpawnPointState(), Spawned);
    EXPECT_EQ(first->PickupData()->PickupType(), PickupType::LetterHuntDaily);
    EXPECT_EQ(second->SpawnPointState(), UnspawnedAndUnavailable);  // The default picker got no turn.

    // With its pickup off, the daily picker no longer ends the pass, and the default picker gets
    // its turn although both are still in the collection.
    track.pickups->GetPickupDataForPickupType(PickupType::LetterHuntDaily)
        ->SetPickupEnabledState(PickupEnabledState::NotEnabled);
    // New points are needed here because the second one was marked unavailable by the first pass
    // and would not be offered again.
    const Ref<PickupSpawnPoint> third = track.PointAt(1040);
    const Ref<PickupSpawnPoint> fourth = track.PointAt(1060);
    track.Pass();
    EXPECT_EQ(third->SpawnPointState(), Spawned);
    EXPECT_EQ(fourth->SpawnPointState(), Spawned);
    EXPECT_NE(third->PickupData()->PickupType(), PickupType::LetterHuntDaily);
}

TEST(Pickers, APickerThatNeverSpawnsByChanceStillFillsForcedPoints) {
    PickupTrack track("PickupTests/ShyManager");
    const Ref<PickupSpawnPoint> normal = track.PointAt(1000);
    const Ref<PickupSpawnPoint> forced = track.PointAt(1020);
    // Being forced replaces the picker's roll of chance, which is why this point fills while its
    // neighbour 20 m before it stays empty.
    forced->SetSpawnPointForced(PickupType::Key, SpawnPointDifficulty::Easy, false, false, false);
    const Ref<PickupSpawnPoint> unknown = track.PointAt(1040);
    unknown->SetSpawnPointForced(PickupType::JetPack, SpawnPointDifficulty::Easy, false, false, false);
    track.Pass();
    EXPECT_EQ(normal->SpawnPointState(), UnspawnedAndUnavailable);
    EXPECT_EQ(forced->SpawnPointState(), Spawned);
    EXPECT_EQ(unknown->SpawnPointState(), UnspawnedAndUnavailable);  // The table has no jetpack.
}

TEST(Pickers, ChooseByWeight) {
    PickupTrack track;
    const Shared<PickupData> key = track.pickups->GetPickupDataForPickupType(PickupType::Key);
    const Shared<PickupData> magnet = track.pickups->GetPickupDataForPickupType(PickupType::CoinMagnet);
    // Fixes the seed, so the count of magnets is the same on every run.
    Entropy::Fix(3);
    constexpr int draws = 8000;
    int magnets = 0;
    for (int draw = 0; draw < draws; ++draw) {
        magnets += BasePicker::ChoosePickupDataBasedUponWeight({key, magnet}) == magnet ? 1 : 0;
    }
    // Expects about 6000 magnets of 8000. The tolerance of 0.02 is 160 draws, some four standard
    // deviations of about 39.
    EXPECT_NEAR(static_cast<double>(magnets) / draws, 0.75, 0.02);  // Weights 1 and 3.
    // An empty list gives an empty handle, which callers have to test before use.
    EXPECT_FALSE(BasePicker::ChoosePickupDataBasedUponWeight({}));
}

TEST(Pickers, RefuseToJoinWithoutARowOfTheirType) {
    PickupTrack track;
    try {
        // Adding the picker is what throws, before any pass has run. FAIL returns from the test
        // rather than throwing, so the catch below cannot swallow it.
        track.pickups->PickerCollection()->Add(MakeShared<XTestPicker>());
        FAIL() << "no exception";
    } catch (const Error& error) {
        EXPECT_STREQ(error.what(), "XTestPicker.pickerData must be not-null. Fix immediately");
    }
}

}  // namespace
}  // namespace zemlin
