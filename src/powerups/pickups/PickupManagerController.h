#pragma once

#include <vector>

#include "engine/runtime/Delegate.h"
#include "engine/runtime/Object.h"
#include "engine/scene/Routine.h"
#include "foundation/UsingEngine.h"
#include "powerups/pickups/PickupManager.h"

namespace zemlin {

/// Turns collected pickups into what they give, and keeps the event pickups in step with the meta-game: each frame,
/// in the menu too, it enables the event pickups whose event or hunt runs and disables the others, and it adds the
/// picker of an event pickup the first time that pickup is enabled. Owned by the run controller. Main thread only.
class PickupManagerController : public Object {
public:
    explicit PickupManagerController(Ref<PickupManager> pickupManager);

    void Update() { RefreshEventSpecificPickups(); }
    void Destroy();

    void SetupEventSpecificPickups();
    void RefreshEventSpecificPickups();
    void AddAnyEventSpecificPickers();

    void RefreshEventSpecificPickups_LetterHuntDaily();
    void RefreshEventSpecificPickups_LetterHuntCharacter();
    void RefreshEventSpecificPickups_MysteryPowerup();
    void RefreshEventSpecificPickups_SuperMysteryBox();
    void RefreshEventSpecificPickups_TokenHunt();

    static bool IsCharacterNameEventActive();
    static bool IsCharacterLetterPickupSpawnable();

    void PickupManager_OnPickupCollected(PickupManager& sender, const PickupManager::PickupEventArgs& args);
    void PickupManager_OnPickerRemoved(const PickerRemoveRequestEventArgs& args);

    /// Reports the letter at once, and has the letter pickups show the next one 2 s later.
    static Routine RewardDailyLetterRoutine();

private:
    void SetPickupEnabled(PickupType type, bool enabled);

    Ref<PickupManager> _pickupManager;
    std::vector<Callback<>> _refreshEventSpecificPickupsFunctions;
};

}  // namespace zemlin
