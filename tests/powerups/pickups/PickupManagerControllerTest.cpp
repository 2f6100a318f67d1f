#include <gtest/gtest.h>

#include "engine/runtime/Errors.h"
#include "powerups/pickups/PickerCollection.h"
#include "powerups/pickups/Pickers.h"
#include "powerups/pickups/PickupManagerController.h"
#include "powerups/pickups/PickupTrack.h"
#include "save/store/SaveManager.h"
#include "standin/device/DeviceStandIn.h"

namespace zemlin {
namespace {

/// The events and hunts ask the phone and the save.
class PickupManagerController : public testing::Test {
protected:
    PickupManagerController() {
        DeviceStandIn::Install();
        SaveManager::Init();
    }
};

// No event runs and no hunt is on in a fresh game.
TEST_F(PickupManagerController, FollowsTheEventsOfPickupsSetByCodeAndLeavesTheOthersAlone) {
    PickupTrack track("PickupTests/EventManager");
    PickupManager& pickups = *track.pickups;
    const auto controller = MakeShared<zemlin::PickupManagerController>(track.pickups);
    EXPECT_EQ(pickups.GetPickupDataForPickupType(PickupType::SuperMysteryBox)->PickupEnabledState(),
              PickupEnabledState::NotEnabled);
    EXPECT_EQ(pickups.GetPickupDataForPickupType(PickupType::TokenHunt)->PickupEnabledState(),
              PickupEnabledState::Enabled);
    EXPECT_TRUE(pickups.PickerCollection()->HasPickerOfType<TokenHuntPicker>());
    EXPECT_FALSE(pickups.PickerCollection()->HasPickerOfType<SuperMysteryBoxPicker>());

    // An event that starts: the pickup is on, and its picker joins a frame later; an event that ends: it is off.
    pickups.GetPickupDataForPickupType(PickupType::SuperMysteryBox)->SetPickupEnabledState(PickupEnabledState::Enabled);
    controller->Update();
    EXPECT_TRUE(pickups.PickerCollection()->HasPickerOfType<SuperMysteryBoxPicker>());
    EXPECT_EQ(pickups.GetPickupDataForPickupType(PickupType::SuperMysteryBox)->PickupEnabledState(),
              PickupEnabledState::NotEnabled);
    controller->Update();
    EXPECT_EQ(pickups.PickerCollection()->Count(), 2);
    controller->Destroy();
}

TEST_F(PickupManagerController, RefusesToHearOfARemovedPickerThatItDoesNotKnow) {
    PickupTrack track("PickupTests/EventManager");
    const auto controller = MakeShared<zemlin::PickupManagerController>(track.pickups);
    const Shared<IPicker> picker = track.pickups->PickerCollection()->GetItemAtIndex(0);
    auto& basePicker = dynamic_cast<BasePicker&>(*picker);
    try {
        basePicker.TriggerOnRequestRemoval(PickerRemoveRequestEventArgs(picker));
        FAIL() << "no exception";
    } catch (const Error& error) {
        EXPECT_STREQ(error.what(), "Type not yet expected. Add a case for zemlin::TokenHuntPicker");
    }
    EXPECT_EQ(track.pickups->PickerCollection()->Count(), 0);
}

}  // namespace
}  // namespace zemlin
