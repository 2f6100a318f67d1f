#pragma once

#include "engine/runtime/Event.h"
#include "foundation/singletons/SingletonComponent.h"
#include "powerups/pickups/PickerType.h"
#include "powerups/pickups/PickupData.h"

namespace zemlin {

class PickupSpawnPoint;

/// Every pickup placed on the track: which spawn points get which pickup, and the events of their lives.
// TODO(powerups): keep the spawn points, run the pickers and raise the spawn points' events as its own
class PickupManager : public SingletonComponent<PickupManager> {
public:
    static void Describe(TypeBuilder<PickupManager>& type);

    struct PickupEventArgs {
        Ref<PickupSpawnPoint> SpawnPoint;
        /// Of the spawn point at that moment; none when it had no pickup.
        Shared<zemlin::PickupData> PickupData;
    };

    Event<PickupManager&, const PickupEventArgs&> OnPickupSpawned;
    Event<PickupSpawnPoint&> OnPickupSpawnPointRegistered;
    Event<PickupSpawnPoint&> OnPickupSpawnPointDeregistered;

    // TODO(powerups): set the state of that type's entry of the picker table
    /// Takes effect where the state is read; no picker is made or removed here.
    void SetPickerState(PickerType /*type*/, PickerEnabledState /*state*/) {}
};

}  // namespace zemlin
