#pragma once

#include "engine/scene/Component.h"
#include "foundation/UsingEngine.h"

namespace zemlin {

class CharacterPickupParticles;

/// A place in a chunk where a pickup may appear.
// TODO(powerups): spawn and collect the pickup
class PickupSpawnPoint : public Component {
public:
    /// While its pickup is spawned and not yet collected.
    bool CanTriggerCollisionWithCharacter() const {
        // TODO(powerups): whether the pickup is out and not taken
        return false;
    }

    /// The runner has touched the pickup.
    void TriggerCollisionWithCharacter(Ref<CharacterPickupParticles> /*pickupParticles*/) {
        // TODO(powerups): mark it collected, disable its trigger, play its effect and raise its collected event
    }
};

}  // namespace zemlin
