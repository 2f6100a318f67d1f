/*
 * Follows the controller that sits between the pickup manager and the rest of the game. The
 * fixture tests build a controller over a test track and watch it keep pickers in step with event
 * pickups. The tests in a run instead collect real pickups through Collect and look at the outcome
 * in the save, the statistics, the rewards and the active modifiers. There the controller already
 * belongs to the game, so the game must be set up before the first call to Collect.
 */
#include <gtest/gtest.h>

#include "engine/render/effects/ParticleEmitter.h"
#include "engine/runtime/Errors.h"
#include "engine/runtime/Random.h"
#include "meta/rewards/RewardManager.h"
#include "powerups/PowerupYard.h"
#include "powerups/pickups/PickerCollection.h"
#include "powerups/pickups/Pickers.h"
#include "powerups/pickups/PickupManagerController.h"
#include "powerups/pickups/PickupTrack.h"
#include "run/PassiveGame.h"
#include "save/facades/InventorySave.h"
#include "save/store/SaveManager.h"
#include "standin/device/DeviceStandIn.h"

namespace zemlin {
namespace {

/// The events and hunts ask the phone and the save.
class PickupManagerController : public testing::Test {
protected:
    // Runs before each fixture test's body, so the device and the save are in place by the time a
    // controller is made.
    PickupManagerController() {
        DeviceStandIn::Install();
        SaveManager::Init();
    }
};

// No limited-time event runs in a fresh game.
TEST_F(PickupManagerController, FollowsTheEventsOfPickupsSetByCodeAndAddsTheirPickersWhenTheyComeOn) {
    PickupTrack track("PickupTests/EventManager");
    PickupManager& pickups = *track.pickups;
    const auto boxes = pickups.GetPickupDataForPickupType(PickupType::SuperMysteryBox);
    const auto tokens = pickups.GetPickupDataForPickupType(PickupType::TokenHunt);
    // Qualified because inside these tests the plain name means the fixture.
    const auto controller = MakeShared<zemlin::PickupManagerController>(track.pickups);
    // Before the game has started up, nothing asks the events; a pickup switched on for good has its picker at once.
    EXPECT_EQ(boxes->PickupEnabledState(), PickupEnabledState::SetProgrammatically);
    EXPECT_TRUE(pickups.PickerCollection()->HasPickerOfType<TokenHuntPicker>());
    EXPECT_FALSE(pickups.PickerCollection()->HasPickerOfType<SuperMysteryBoxPicker>());

    // The refresh turns the state set by code into a plain yes or no. With no event running the
    // boxes go to not enabled, while the token hunt, enabled in its row, is left as it was.
    controller->RefreshEventSpecificPickups_SuperMysteryBox();
    EXPECT_EQ(boxes->PickupEnabledState(), PickupEnabledState::NotEnabled);
    EXPECT_EQ(tokens->PickupEnabledState(), PickupEnabledState::Enabled);

    // An event that starts switches its pickup on, whose picker joins at the next frame and stays.
    boxes->SetPickupEnabledState(PickupEnabledState::Enabled);
    // Changing the row's state adds no picker by itself; the controller notices it in Update.
    controller->Update();
    EXPECT_TRUE(pickups.PickerCollection()->HasPickerOfType<SuperMysteryBoxPicker>());
    boxes->SetPickupEnabledState(PickupEnabledState::NotEnabled);
    controller->Update();
    // Both the token hunt picker and the box picker remain: switching a pickup off does not take
    // its picker out.
    EXPECT_EQ(pickups.PickerCollection()->Count(), 2);
    controller->Destroy();
}

TEST_F(PickupManagerController, RefusesToHearOfARemovedPickerThatItDoesNotKnow) {
    PickupTrack track("PickupTests/EventManager");
    const auto controller = MakeShared<zemlin::PickupManagerController>(track.pickups);
    const Shared<IPicker> picker = track.pickups->PickerCollection()->GetItemAtIndex(0);
    // Casting to a reference throws std::bad_cast on a mismatch, outside the try block, so a wrong
    // picker type cannot pass for the expected error.
    auto& basePicker = dynamic_cast<BasePicker&>(*picker);
    try {
        basePicker.TriggerOnRequestRemoval(PickerRemoveRequestEventArgs(picker));
        FAIL() << "no exception";
    } catch (const Error& error) {
        EXPECT_STREQ(error.what(), "Type not yet expected. Add a case for zemlin::TokenHuntPicker");
    }
    // The picker is already gone when the error arrives, so a caller that catches it must not
    // expect the collection to be unchanged.
    EXPECT_EQ(track.pickups->PickerCollection()->Count(), 0);
}

/// Runs the runner onto a pickup of that type: the run controller's own controller hears of it.
void Collect(PickupType type) {
    const Ref<PickupManager> pickups = PickupManager::Instance();
    const Ref<SceneObject> object = pickups->SpawnPickupSpawnPoint();
    const Ref<PickupSpawnPoint> point = object->Get<PickupSpawnPoint>();
    point->SetSpawnPointForced(type, SpawnPointDifficulty::Easy, false, true, true);
    // Runs a pass at once instead of waiting for the sixtieth step, so the point is filled before
    // the touch below.
    pickups->UpdatePickerCollectionForced();
    // A failure here leaves only this helper; the calling test carries on with its own checks.
    ASSERT_EQ(point->SpawnPointState(), SpawnPointState::Spawned) << EnumName(type);
    point->TriggerCollisionWithCharacter(nullptr);
}

TEST(PickupManagerControllerInARun, GivesWhatEachPickupIsForAndNothingOnceTheRunnerHasCrashed) {
    PowerupYard yard;
    GameStats& stats = GameStats::Instance();
    // Keys and rewards are compared with these starting counts, so the test does not depend on
    // what the save holds at first.
    const int keys = InventorySave::keys();
    const int rewards = RewardManager::rewardsToUnlockCount();
    Collect(PickupType::Key);
    Collect(PickupType::CoinMagnet);
    Collect(PickupType::MysteryBox);
    EXPECT_EQ(InventorySave::keys(), keys + 1);
    EXPECT_EQ(stats.KeyPickupsCollected(), 1);
    EXPECT_TRUE(yard.Modifiers().IsActive(*yard.magnet));
    EXPECT_EQ(stats.CoinMagnetPickupsCollected(), 1);
    // A mystery box is not opened on the spot but adds one reward waiting to be unlocked.
    EXPECT_EQ(RewardManager::rewardsToUnlockCount(), rewards + 1);

    // The pickups still spawn and can be touched after the crash, as Collect itself asserts; only
    // what they give is withheld.
    yard.game->isDead = true;
    Collect(PickupType::Key);
    Collect(PickupType::SuperSneakers);
    EXPECT_EQ(InventorySave::keys(), keys + 1);
    EXPECT_EQ(stats.KeyPickupsCollected(), 1);
    EXPECT_FALSE(yard.Modifiers().IsActive(*yard.sneakers));
}

TEST(PickupManagerControllerInARun, BurstsOnTheRunnerOnlyWhenAMysteryPickupGivesABoard) {
    TestScene scene;
    PrepareTheGame();
    scene.Spawn("Prefabs/Game/Character");
    const Ref<Game> game = AddPassiveGame();
    game->IsInGame.SetValue(true);
    scene.Step();
    const Ref<Character> runner = Character::Instance();
    ASSERT_TRUE(runner->MysteryPowerupParticleSystem);
    const Ref<ParticleEmitter> burst = runner->MysteryPowerupParticleSystem->Get<ParticleEmitter>();
    ASSERT_TRUE(burst);
    CharacterModifierCollection& modifiers = game->Modifiers();
    // Makes the series of gifts repeatable, so the board turns up at the same pick on every run.
    Entropy::Fix(1);
    for (int pick = 0; pick < 50 && !modifiers.IsActive(*modifiers.Hoverboard()); ++pick) {
        // Read before each pick, this shows that none of the earlier gifts, which were not boards,
        // started the burst.
        EXPECT_FALSE(burst->IsPlaying());
        Collect(PickupType::MysteryPowerup);
    }
    // Fails if 50 picks gave no board, since the burst would then prove nothing.
    ASSERT_TRUE(modifiers.IsActive(*modifiers.Hoverboard()));
    EXPECT_TRUE(burst->IsPlaying());
}

}  // namespace
}  // namespace zemlin
