/*
 * Tests the two kinds of table row behind the pickups: PickupData, which decides whether a pickup
 * suits a spawn point, and PickerData, which says what a picker may choose. Rows are built
 * directly, while PickupTrack supplies real points and the record of last spawns that the distance
 * rule reads. The defaults of the two differ: a fresh PickupData suits no point, a fresh
 * PickerData allows every pickup.
 */
#include <gtest/gtest.h>

#include "foundation/reflection/FlagsHelper.h"
#include "powerups/pickups/PickerData.h"
#include "powerups/pickups/PickupData.h"
#include "powerups/pickups/PickupTrack.h"

namespace zemlin {
namespace {

TEST(PickupData, SuitsNoSpawnPointWithTheConstructorsEmptyMasks) {
    PickupTrack track;
    const Ref<PickupSpawnPoint> point = track.PointAt(1000);
    const PickupData fresh;
    EXPECT_TRUE(fresh.IsCompatibleWithSpawnPointZPosition(*point));
    EXPECT_FALSE(fresh.IsCompatibleWithSpawnPointDifficulty(*point));
    EXPECT_FALSE(fresh.IsCompatibleWithSpawnPointHeight(*point));
    // The overall answer is no although the position alone passes, so a row needs its difficulty
    // and height masks set before it can be placed by them.
    EXPECT_FALSE(fresh.IsCompatibleWithSpawnPoint(*point));
    // A row without an icon prefab prints NA in its place.
    EXPECT_EQ(fresh.ToString(), "[PickupData (PickupType=CoinMagnet,PickupIconPrefab=NA)]");
    EXPECT_EQ(track.pickups->GetPickupDataForPickupType(PickupType::Key)->ToString(),
              "[PickupData (PickupType=Key,PickupIconPrefab=Key)]");
}

// Eight world units make a metre, so a last spawn at 800 lies at 100 m. With a minimum of 10 m the
// next must lie beyond 880: 110 m is exactly 880 and fails, 110.125 m is 881 and passes. A point
// at 90 m, behind the last spawn, fails as well.
TEST(PickupData, KeepsStrictlyMoreThanItsDistanceFromTheLastOfItsKind) {
    const struct {
        float lastZ;  ///< World units; 0 is none.
        float metres;
        bool passes;
    } cases[] = {
        {800, 110, false},  // Exactly 10 m beyond.
        {800, 110.125f, true},
        {0, 100.5f, true},
        {800, 90, false},
    };
    PickupTrack track;
    const PickupData jetpacks(PickupType::JetPack, nullptr, PickupEnabledState::Enabled, SpawnPointHeight::OnGround,
                              SpawnPointDifficulty::Easy, SpawnDistanceMinToPreviousMode::ResetAtRunStart, 10);
    for (const auto& [lastZ, metres, passes] : cases) {
        // The record is keyed by the pickup type's integer value and shared by all points of the
        // track, so each case overwrites it before asking.
        track.pickups->PickupLastSpawnZGamePosition[static_cast<int>(PickupType::JetPack)] = lastZ;
        const Ref<PickupSpawnPoint> point = track.PointAt(metres);
        EXPECT_EQ(jetpacks.IsCompatibleWithSpawnPointZPosition(*point), passes) << lastZ << " " << metres;
        // Off the track's routes nothing constrains a jetpack.
        EXPECT_TRUE(jetpacks.IsCompatibleWithConstrainingBuilder(*point));
    }
}

TEST(PickupData, CopiesEverythingButTheWeight) {
    PickupData magnets(PickupType::CoinMagnet, nullptr, PickupEnabledState::SetProgrammatically,
                       SpawnPointHeight::OnTrain, SpawnPointDifficulty::Medium,
                       SpawnDistanceMinToPreviousMode::ResetAtGameStart, 250);
    // Set to something other than zero, so that the zero in the copy shows the weight was dropped
    // and not merely never set.
    magnets.SetSpawnWeight(29);
    const Shared<PickupData> copy = magnets.Clone();
    // A clone has to be given a weight again before it can be drawn by chance.
    EXPECT_EQ(copy->SpawnWeight(), 0);
    EXPECT_EQ(copy->PickupType(), PickupType::CoinMagnet);
    EXPECT_EQ(copy->PickupEnabledState(), PickupEnabledState::SetProgrammatically);
    EXPECT_EQ(copy->SpawnPointHeight(), SpawnPointHeight::OnTrain);
    EXPECT_EQ(copy->SpawnPointDifficulty(), SpawnPointDifficulty::Medium);
    EXPECT_EQ(copy->SpawnDistanceMinToPreviousMode(), SpawnDistanceMinToPreviousMode::ResetAtGameStart);
    EXPECT_EQ(copy->SpawnDistanceMinToPrevious(), 250);
}

TEST(PickerData, MayChooseEveryPickupAlwaysAndAnywhereByDefault) {
    const PickerData fresh;
    // Listed by hand: a new pickup type is not covered until it is added here.
    const PickupType all[] = {PickupType::Key,
                              PickupType::CoinMagnet,
                              PickupType::SuperSneakers,
                              PickupType::JetPack,
                              PickupType::MysteryBox,
                              PickupType::MultiplierScore2x,
                              PickupType::MysteryPowerup,
                              PickupType::LetterHuntCharacter,
                              PickupType::SuperMysteryBox,
                              PickupType::TokenHunt,
                              PickupType::LetterHuntDaily,
                              PickupType::PogoStick};
    for (const PickupType type : all) {
        EXPECT_TRUE(FlagsHelper::IsSet(fresh.PickupType(), type)) << EnumName(type);
    }
    // A probability of 1 spawns on every roll, and a distance of 0 sets no gap between spawns.
    EXPECT_EQ(fresh.ProbabilityToSpawn(), 1);
    EXPECT_EQ(fresh.SpawnDistanceMinToPrevious(), 0);
    // Holds the number itself in place, because the manager's record of last spawns uses picker
    // types as integer keys.
    EXPECT_EQ(static_cast<int>(PickerType::XTest), 128);
}

}  // namespace
}  // namespace zemlin
