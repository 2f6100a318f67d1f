/*
 * Gives each picker its turn in a pass; the choosing itself is done by BasePicker. The value
 * returned by UpdatePicker steers PickerCollection, where true lets the next picker run and false
 * ends the pass.
 */
#include "powerups/pickups/Pickers.h"

#include "powerups/pickups/PickupData.h"
#include "powerups/pickups/PickupManager.h"
#include "powerups/pickups/PickupSpawnPoint.h"

namespace zemlin {

namespace {

/// Whether the manager's row of that event pickup may spawn now; a missing row may not.
bool IsPickupEnabled(const Ref<PickupManager>& pickupManager, PickupType type) {
    if (!pickupManager) {
        return false;
    }
    const Shared<PickupData> pickupData = pickupManager->GetPickupDataForPickupType(type);
    return pickupData && pickupData->PickupEnabledState() == PickupEnabledState::Enabled;
}

}  // namespace

bool DefaultPicker::UpdatePicker() {
    UpdatePickerProtected();
    return true;
}

// With the event pickup disabled, the pass goes on as if this picker were absent. With it enabled,
// the pass ends even if no spawn point was chosen.
bool LetterHuntDailyPicker::UpdatePicker() {
    if (!IsPickupEnabled(_pickupManager, PickupType::LetterHuntDaily)) {
        return true;
    }
    UpdatePickerProtected();
    return false;
}

// Needs no enabled test of its own, because the weighted choice already leaves out rows that are
// not enabled.
bool TokenHuntPicker::UpdatePicker() {
    UpdatePickerProtected();
    return true;
}

bool SuperMysteryBoxPicker::UpdatePicker() {
    UpdatePickerProtected();
    return true;
}

bool MysteryPowerupPicker::UpdatePicker() {
    UpdatePickerProtected();
    return true;
}

bool LetterHuntCharacterPicker::UpdatePicker() {
    // The test also keeps this picker from serving forced points while its event is off, since
    // those skip the enabled test in BasePicker. Unlike the daily picker, it lets the pass go on
    // either way.
    if (IsPickupEnabled(_pickupManager, PickupType::LetterHuntCharacter)) {
        UpdatePickerProtected();
    }
    return true;
}

bool XTestPicker::UpdatePicker() {
    UpdatePickerProtected();
    return false;
}

bool XTestPicker::MakeManyAndDontLetOtherPickersHaveATurn() {
    UpdatePickerProtected();
    return false;
}

bool XTestPicker::TestToJustMake5() {
    std::vector<Ref<PickupSpawnPoint>> spawned;
    UpdatePickerProtected(&spawned);
    for (const Ref<PickupSpawnPoint>& spawnPoint : spawned) {
        // The count adds up over calls and is not reset here.
        if (spawnPoint && spawnPoint->SpawnPointMode() != SpawnPointMode::WillForcePickupType) {
            ++_temp_totalSpawnByThisPicker;
        }
    }
    return false;
}

}  // namespace zemlin
