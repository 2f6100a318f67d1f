#pragma once

#include "engine/reflect/Enum.h"
#include "engine/scene/Component.h"
#include "foundation/UsingEngine.h"
#include "powerups/pickups/PickupType.h"

namespace zemlin {

class CharacterPickupParticles;
class Route;

ENGINE_ENUM(SpawnPointMode, Normal = 0, WillForcePickupType = 1);
ENGINE_ENUM(SpawnPointDifficulty, Easy = 1, Medium = 2);
ENGINE_ENUM(SpawnPointState, UnspawnedAndAvailable = 0, UnspawnedAndUnavailable = 1, Spawned = 2,
            SpawnedAndCollected = 3, Despawned = 4);

/// A place in a chunk where a pickup may appear.
// TODO(powerups): choosing, spawning and collecting the pickup
class PickupSpawnPoint : public Component {
public:
    static void Describe(TypeBuilder<PickupSpawnPoint>& type);

    SpawnPointMode Mode() const { return _mode; }
    SpawnPointDifficulty Difficulty() const { return _difficulty; }
    /// The route whose chunk holds the point.
    Ref<Route> ContainingRoute() const { return _containingRoute; }
    PickupType SpawnedPickupType() const { return _pickupType; }
    zemlin::SpawnPointState SpawnPointState() const {
        // TODO(powerups): the state that spawning, collecting and despawning move the point through
        return zemlin::SpawnPointState::UnspawnedAndUnavailable;
    }
    /// The spawned pickup's visual; none while nothing is spawned.
    Ref<SceneObject> SpawnedPickupIcon() const {
        // TODO(powerups): the visual taken from its pool when the pickup spawned
        return nullptr;
    }

    /// While its pickup is spawned and not yet collected.
    bool CanTriggerCollisionWithCharacter() const {
        // TODO(powerups): whether the pickup is out and not taken
        return false;
    }

    /// The runner has touched the pickup.
    void TriggerCollisionWithCharacter(Ref<CharacterPickupParticles> /*pickupParticles*/) {
        // TODO(powerups): mark it collected, disable its trigger, play its effect and raise its collected event
    }

private:
    SpawnPointMode _mode = SpawnPointMode::Normal;
    SpawnPointDifficulty _difficulty = SpawnPointDifficulty::Easy;
    Ref<Route> _containingRoute;
    PickupType _pickupType = PickupType::None;
};

}  // namespace zemlin
