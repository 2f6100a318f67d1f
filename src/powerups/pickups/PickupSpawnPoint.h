#pragma once

#include <string_view>
#include <vector>

#include "engine/runtime/Event.h"
#include "engine/runtime/Shared.h"
#include "engine/scene/Component.h"
#include "foundation/UsingEngine.h"
#include "powerups/pickups/PickupEnumerations.h"
#include "powerups/pickups/PickupType.h"

namespace engine {
class Collider;
}  // namespace engine

namespace zemlin {

class CharacterPickupParticles;
class PickerData;
class PickupData;
class PickupRotate;
class Route;
class TrackObject;

/// A place in a chunk where a pickup may appear. While its track object is active it is registered with the pickup
/// manager, whose pickers may give it a pickup in the first picker pass in which it is far enough ahead of the runner;
/// the pickup's visual then hangs below it until the runner's trigger touches it or the chunk is cleared.
///
/// A forced point takes the pickup that it names from the first picker that reaches it. The head start and the pogo
/// stick make such points on the fly, from the pickup manager's spawn-point template.
class PickupSpawnPoint : public Component {
public:
    static void Describe(TypeBuilder<PickupSpawnPoint>& type);

    zemlin::SpawnPointMode SpawnPointMode() const { return __spawnPointMode; }
    void SetSpawnPointMode(zemlin::SpawnPointMode mode) { __spawnPointMode = mode; }
    PickupType ForceSpawnPickupType() const { return __forceSpawnPickupType; }
    void SetForceSpawnPickupType(PickupType type) { __forceSpawnPickupType = type; }
    zemlin::SpawnPointDifficulty SpawnPointDifficulty() const { return _spawnPointDifficulty; }
    zemlin::SpawnPointHeight SpawnPointHeight() const { return _spawnPointHeight; }
    bool WillIgnoreZPositionBeforeSpawn() const { return __willIgnoreZPositionBeforeSpawn; }
    void SetWillIgnoreZPositionBeforeSpawn(bool ignore) { __willIgnoreZPositionBeforeSpawn = ignore; }
    zemlin::SpawnPointState SpawnPointState() const { return __spawnPointState; }
    void SetSpawnPointState(zemlin::SpawnPointState state) { __spawnPointState = state; }
    /// The row that the point's pickup was spawned from; empty while it has none.
    const Shared<zemlin::PickupData>& PickupData() const { return _pickupData; }
    Ref<SceneObject> SpawnedPickupIcon() const { return _spawnedPickupVisuals; }
    /// The route whose chunk holds the point; none for a free-standing one.
    const Ref<Route>& ContainingRoute() const { return _containingRoute; }
    void SetContainingRoute(Ref<Route> route) { _containingRoute = std::move(route); }

    /// Only a spawned pickup that has not been taken.
    bool CanTriggerCollisionWithCharacter() const { return __spawnPointState == SpawnPointState::Spawned; }
    bool IsAvailableAsTrackObject() const;
    /// Still there, and ahead of the runner.
    bool IsPositionAcceptableBeforeSpawn() const;
    bool IsZPositionToGameStartAcceptableBeforeSpawn() const;
    /// Beyond the landing of a head start or jetpack flight, unless the point ignores flights.
    bool IsZAvailableToJetpackState() const;
    bool IsAvailableForSpawning(bool willDebugLog = false) const;
    bool IsStateAvailableForSpawning(bool willDebugLog = false) const;
    bool IsDistanceToCharacterAcceptableBeforeSpawn(bool willDebugLog = false) const;

    /// After a picker pass that gave the point nothing.
    void MarkAsUnavailable();
    /// Shows the pickup and makes it collectable, if the point is still available.
    void SpawnPickup(Shared<zemlin::PickupData> pickupData, const PickerData& pickerData);
    /// The runner has touched the pickup.
    void TriggerCollisionWithCharacter(Ref<CharacterPickupParticles> pickupParticles);

    /// Makes a forced point of it and activates it. The difficulty and the offset flag are not used.
    void SetSpawnPointForced(PickupType pickupType, zemlin::SpawnPointDifficulty difficulty, bool willOffsetYPosition,
                             bool willIgnoreZPositionBeforeSpawn, bool willIgnoreJetpackZ);
    void SetForceSpawnPickupTypeAndOriginalTo(PickupType pickupType, bool willIgnoreJetpackZ);
    void SetSpawnPointModeAndOriginalTo(zemlin::SpawnPointMode mode);
    void SetWillIgnoreZPositionBeforeSpawnAndOriginalTo(bool ignore);
    /// The nearest route among the point's parents.
    void SetContainingRoute();

    // For the pickup manager.
    void Register();
    void Deregister();

    void DeactivateChild();
    void DespawnChild();
    void DeactivateAndDespawnChild();
    void SpawnExistingPlaceholders();
    void InitializeAllValues();

    void DebugLog(std::string_view /*message*/) const {}

    Event<PickupSpawnPoint&> OnRegistered;
    Event<PickupSpawnPoint&> OnDeregistered;
    Event<PickupSpawnPoint&> OnPickupDespawned;
    Event<PickupSpawnPoint&> OnPickupCollected;
    /// With the row of the picker that spawned it.
    Event<PickupSpawnPoint&, const PickerData&> OnPickupSpawned;

private:
    void WhenCreated() override;
    void WhenDestroyed() override;
    void EachFrame() override;

    void TrackObject_OnActivate();
    void TrackObject_OnDeactivate();

    /// Game z, world units.
    float GamePositionZ() const;

    Ref<SceneObject> _pickupParent;
    zemlin::SpawnPointMode __spawnPointMode = SpawnPointMode::Normal;
    PickupType __forceSpawnPickupType = PickupType::PogoStick;
    zemlin::SpawnPointDifficulty _spawnPointDifficulty = SpawnPointDifficulty::Easy;
    zemlin::SpawnPointHeight _spawnPointHeight = SpawnPointHeight::OnGround;
    Ref<PickupRotate> _pickupRotate;
    bool _ignoreJetpackZ = false;
    Shared<zemlin::PickupData> _pickupData;
    bool __willIgnoreZPositionBeforeSpawn = false;
    zemlin::SpawnPointMode _spawnPointModeOriginal = SpawnPointMode::Normal;
    bool _willIgnoreZPositionBeforeSpawnOriginal = false;
    PickupType _forceSpawnPickupTypeOriginal = PickupType::PogoStick;
    zemlin::SpawnPointState __spawnPointState = SpawnPointState::UnspawnedAndAvailable;
    zemlin::SpawnPointDifficulty _spawnPointDifficultyOriginal = SpawnPointDifficulty::Easy;
    zemlin::SpawnPointHeight _spawnPointHeightOriginal = SpawnPointHeight::OnGround;
    Ref<SceneObject> _spawnedPickupVisuals;
    Ref<engine::Collider> _trigger;
    Ref<TrackObject> _trackObject;
    std::vector<Ref<TrackObject>> _visualsTrackObjects;
    Ref<Route> _containingRoute;
};

}  // namespace zemlin
