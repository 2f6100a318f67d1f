/*
 * Carries one pickup place through its states: a reset makes it available, a spawn shows the
 * visuals and arms the trigger, a touch takes the pickup, and a despawn hands the visuals back to
 * the manager. The track object's events start and end this: activation resets the point and then
 * registers it, deactivation asks the manager to deregister it. Several settings exist twice, as a
 * working value and an original; InitializeAllValues copies the originals back, so a lasting
 * change must reach both. The spawn, collect and despawn events are raised after the state has
 * changed.
 */
#include "powerups/pickups/PickupSpawnPoint.h"

#include "engine/physics/Collider.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "foundation/scene/HierarchyUtility.h"
#include "foundation/states/StateMachine.h"
#include "powerups/pickups/PickerData.h"
#include "powerups/pickups/PickupData.h"
#include "powerups/pickups/PickupDistances.h"
#include "powerups/pickups/PickupManager.h"
#include "powerups/pickups/PickupRotate.h"
#include "presentation/character/CharacterPickupParticles.h"
#include "run/character/Character.h"
#include "run/game/Game.h"
#include "run/states/FlyingState.h"
#include "run/states/GameStateMachine.h"
#include "storage/logging/QuexDebug.h"
#include "track/objects/TrackObject.h"
#include "track/objects/placeholders/Placeholder.h"
#include "track/objects/placeholders/PlaceholderLifecycle.h"
#include "track/route/Route.h"

namespace zemlin {

ENGINE_REGISTER(PickupSpawnPoint);

void PickupSpawnPoint::Describe(TypeBuilder<PickupSpawnPoint>& type) {
    type.Base<Component>()
        .Field("_pickupParent", &PickupSpawnPoint::_pickupParent)
        .Field("__spawnPointMode", &PickupSpawnPoint::__spawnPointMode)
        .Field("__forceSpawnPickupType", &PickupSpawnPoint::__forceSpawnPickupType)
        .Field("_spawnPointDifficulty", &PickupSpawnPoint::_spawnPointDifficulty)
        .Field("_spawnPointHeight", &PickupSpawnPoint::_spawnPointHeight)
        .Field("_willIgnoreZPositionBeforeSpawnOriginal", &PickupSpawnPoint::_willIgnoreZPositionBeforeSpawnOriginal);
}

void PickupSpawnPoint::WhenCreated() {
    _trackObject = Owner().Get<TrackObject>();
    if (_trackObject) {
        _trackObject->OnActivate.Add(this, &PickupSpawnPoint::TrackObject_OnActivate);
        _trackObject->OnDeactivate.Add(this, &PickupSpawnPoint::TrackObject_OnDeactivate);
    }
    _trigger = Owner().Get<Collider>();
    if (_trigger) {
        // Nothing can be touched before a pickup is there; SpawnPickup switches the trigger on.
        _trigger->SetEnabled(false);
    }
    // The configured values must be saved before InitializeAllValues runs, because it restores
    // from these copies and would otherwise overwrite the configuration with the defaults. The z
    // flag is configured directly in its original, so it needs no copy here.
    _spawnPointModeOriginal = __spawnPointMode;
    _forceSpawnPickupTypeOriginal = __forceSpawnPickupType;
    _spawnPointDifficultyOriginal = _spawnPointDifficulty;
    _spawnPointHeightOriginal = _spawnPointHeight;
    InitializeAllValues();
}

void PickupSpawnPoint::WhenDestroyed() {
    if (_trackObject) {
        _trackObject->OnActivate.Remove(this, &PickupSpawnPoint::TrackObject_OnActivate);
        _trackObject->OnDeactivate.Remove(this, &PickupSpawnPoint::TrackObject_OnDeactivate);
    }
}

void PickupSpawnPoint::EachFrame() {
    // The rotation is found again at each spawn and cleared at each despawn, so an empty point
    // does nothing here.
    if (_pickupRotate && _pickupRotate->WillRotate()) {
        _pickupRotate->PhasedRotate(Time::Scaled());
    }
}

// Brings the point back to its originals, ready for a new picker pass. The old visuals go first,
// because DespawnChild leaves the state at Despawned and only the assignment after it makes the
// point available again.
void PickupSpawnPoint::InitializeAllValues() {
    DeactivateChild();
    DespawnChild();
    __spawnPointState = SpawnPointState::UnspawnedAndAvailable;
    __spawnPointMode = _spawnPointModeOriginal;
    __forceSpawnPickupType = _forceSpawnPickupTypeOriginal;
    if (_spawnPointModeOriginal == SpawnPointMode::WillForcePickupType) {
        // A forced point skips the distance checks. The original is overwritten as well, so the
        // flag stays set through later resets until a setter changes it.
        __willIgnoreZPositionBeforeSpawn = _willIgnoreZPositionBeforeSpawnOriginal = true;
    } else {
        __willIgnoreZPositionBeforeSpawn = _willIgnoreZPositionBeforeSpawnOriginal;
    }
    // Cleared after DespawnChild, so that listeners of OnPickupDespawned can still read the row of
    // the pickup that is going.
    _pickupData = {};
    _spawnPointDifficulty = _spawnPointDifficultyOriginal;
    _spawnPointHeight = _spawnPointHeightOriginal;
}

float PickupSpawnPoint::GamePositionZ() const {
    return PickupDistances::GamePositionZ(*this);
}

namespace {

/// The runner's game z; the start of the track while there is no runner.
float RunnerGamePositionZ() {
    const Ref<Character> character = Character::Instance();
    return character ? character->GamePosition().z : 0;
}

}  // namespace

bool PickupSpawnPoint::IsAvailableAsTrackObject() const {
    return _trackObject && _trackObject->Active();
}

bool PickupSpawnPoint::IsStateAvailableForSpawning(bool /*willDebugLog*/) const {
    return __spawnPointState == SpawnPointState::UnspawnedAndAvailable;
}

bool PickupSpawnPoint::IsPositionAcceptableBeforeSpawn() const {
    if (!IsAlive()) {
        return false;
    }
    return Game::ConvertEngineUnitsToGameMeters(GamePositionZ() - RunnerGamePositionZ()) > 0;
}

bool PickupSpawnPoint::IsDistanceToCharacterAcceptableBeforeSpawn(bool /*willDebugLog*/) const {
    const float minimum = PickupManager::SpawnDistanceMinToCharacter;
    const float ahead = Game::ConvertEngineUnitsToGameMeters(GamePositionZ() - RunnerGamePositionZ());
    // A minimum of zero or less refuses every point; it does not lift the limit. A point behind
    // the runner is refused too.
    if (minimum <= 0 || ahead < 0) {
        return false;
    }
    // The limit itself counts as far enough: with a minimum of 50, a point 50 m ahead passes and
    // one 49 m ahead does not.
    return ahead >= minimum;
}

// Measured in game z, so that pickups keep coming after the world has been moved back.
bool PickupSpawnPoint::IsZPositionToGameStartAcceptableBeforeSpawn() const {
    if (!PickupManager::IsInstantiated()) {
        return false;
    }
    const float minimum = PickupManager::Instance()->SpawnDistanceMinToGameStart();
    if (minimum <= 0) {
        return false;
    }
    return Game::ConvertEngineUnitsToGameMeters(GamePositionZ()) >= minimum;
}

bool PickupSpawnPoint::IsZAvailableToJetpackState() const {
    // Set for forced points that must appear even while a flight would pass over them.
    if (_ignoreJetpackZ) {
        return true;
    }
    const Shared<FlyingState> flight = GameStateMachine::Instance().TryGetCurrentState<FlyingState>();
    if (!flight) {
        return true;
    }
    // The comparison is strict, so a point exactly at the flight's target is still refused.
    return GamePositionZ() > static_cast<float>(flight->TargetGamePositionZ());
}

// Combines the checks: the state and the active track object are required in any case, the three
// position checks can be waived together by the z flag, and the flight check has a separate flag
// of its own. A point that ignores z can therefore still be refused during a flight.
bool PickupSpawnPoint::IsAvailableForSpawning(bool willDebugLog) const {
    if (!IsStateAvailableForSpawning(willDebugLog) || !IsAvailableAsTrackObject()) {
        return false;
    }
    if (!__willIgnoreZPositionBeforeSpawn &&
        (!IsPositionAcceptableBeforeSpawn() || !IsDistanceToCharacterAcceptableBeforeSpawn(willDebugLog) ||
         !IsZPositionToGameStartAcceptableBeforeSpawn())) {
        return false;
    }
    return IsZAvailableToJetpackState();
}

// Takes the point out of later passes until InitializeAllValues makes it available again. Only an
// available point may be marked; in any other state the call logs an error and changes nothing, so
// a spawned pickup is not lost.
void PickupSpawnPoint::MarkAsUnavailable() {
    if (__spawnPointState != SpawnPointState::UnspawnedAndAvailable) {
        QuexDebug::LogError("New value not acceptable. Don't call method in this situation.", this);
        return;
    }
    __spawnPointState = SpawnPointState::UnspawnedAndUnavailable;
}

// Availability is checked again here, so a point that was taken or passed since the picker chose
// it is left alone, without an event. Without a manager there are no visuals, but the point still
// counts as spawned and the event is still raised.
void PickupSpawnPoint::SpawnPickup(Shared<zemlin::PickupData> pickupData, const PickerData& pickerData) {
    if (!pickupData || !IsAvailableForSpawning()) {
        return;
    }
    if (_trigger) {
        _trigger->SetEnabled(true);
    }
    _pickupData = std::move(pickupData);
    // Set before the visuals are fetched and the event is raised, so a nested attempt to spawn
    // finds the point taken.
    __spawnPointState = SpawnPointState::Spawned;
    _spawnedPickupVisuals = PickupManager::IsInstantiated()
                                ? PickupManager::Instance()->Spawn(_pickupData->PickupVisualsTemplate())
                                : nullptr;
    if (_spawnedPickupVisuals) {
        // Without a configured parent the visuals hang directly below the point, at a zero offset.
        const Ref<Transform> parent = _pickupParent ? Ref<Transform>(&_pickupParent->Node()) : Ref<Transform>(&Node());
        HierarchyUtility::Reparent(_spawnedPickupVisuals->Node(), parent, Vec3(0));
        SpawnExistingPlaceholders();
    }
    if (_trackObject) {
        // The track object was already active when the visuals were attached, so its state has to
        // be passed down to them now.
        _trackObject->Hack_PropagateActivationStateToChildrenImmediately();
    }
    // Inactive children are searched too. The result may be null, which EachFrame allows for.
    _pickupRotate =
        _spawnedPickupVisuals ? _spawnedPickupVisuals->GetInChildren<PickupRotate>(Inactive::Include) : nullptr;
    OnPickupSpawned.Raise(*this, pickerData);
}

void PickupSpawnPoint::SpawnExistingPlaceholders() {
    if (!_spawnedPickupVisuals) {
        return;
    }
    const Ref<PlaceholderLifecycle> lifecycle = _spawnedPickupVisuals->Get<PlaceholderLifecycle>();
    if (!lifecycle) {
        return;
    }
    // Must run before the placeholder is read from the lifecycle.
    lifecycle->InitializeCheck();
    // Visuals that already hold spawned instances are left as they are, so that they do not get a
    // second set.
    if (const Ref<Placeholder> placeholder = lifecycle->Placeholder();
        placeholder && !placeholder->HasSpawnedInstances()) {
        lifecycle->Spawn();
    }
}

// Collection ends in the despawned state, so only a spawned pickup is taken: a second touch, or the magnet's, never
// pays twice.
void PickupSpawnPoint::TriggerCollisionWithCharacter(Ref<CharacterPickupParticles> pickupParticles) {
    if (__spawnPointState != SpawnPointState::Spawned) {
        return;
    }
    // Changed before the event is raised, so a touch reported from within a listener is turned
    // away by the check above.
    __spawnPointState = SpawnPointState::SpawnedAndCollected;
    if (_trigger) {
        _trigger->SetEnabled(false);
    }
    if (pickupParticles) {
        pickupParticles->PickedUpPowerUp();
    }
    // Raised before the despawn, while the row and the visuals are still in place for listeners.
    OnPickupCollected.Raise(*this);
    DeactivateChild();
    DespawnChild();
}

// The order matters. The reset comes first because it restores the old originals and would undo
// the new values. The setters then write both copies, so that the type and the mode outlast the
// reset that follows when the track object reports its activation.
void PickupSpawnPoint::SetSpawnPointForced(PickupType pickupType, zemlin::SpawnPointDifficulty /*difficulty*/,
                                           bool /*willOffsetYPosition*/, bool willIgnoreZPositionBeforeSpawn,
                                           bool willIgnoreJetpackZ) {
    _ignoreJetpackZ = false;
    InitializeAllValues();
    SetWillIgnoreZPositionBeforeSpawnAndOriginalTo(willIgnoreZPositionBeforeSpawn);
    SetForceSpawnPickupTypeAndOriginalTo(pickupType, willIgnoreJetpackZ);
    SetSpawnPointModeAndOriginalTo(SpawnPointMode::WillForcePickupType);
    if (_trackObject) {
        _trackObject->Activate();
    }
}

void PickupSpawnPoint::SetForceSpawnPickupTypeAndOriginalTo(PickupType pickupType, bool willIgnoreJetpackZ) {
    __forceSpawnPickupType = _forceSpawnPickupTypeOriginal = pickupType;
    // This flag has no original: InitializeAllValues leaves it alone, so it holds until it is set
    // again.
    _ignoreJetpackZ = willIgnoreJetpackZ;
}

void PickupSpawnPoint::SetSpawnPointModeAndOriginalTo(zemlin::SpawnPointMode mode) {
    __spawnPointMode = _spawnPointModeOriginal = mode;
}

void PickupSpawnPoint::SetWillIgnoreZPositionBeforeSpawnAndOriginalTo(bool ignore) {
    __willIgnoreZPositionBeforeSpawn = _willIgnoreZPositionBeforeSpawnOriginal = ignore;
}

void PickupSpawnPoint::SetContainingRoute() {
    _containingRoute = Owner().GetInParents<Route>();
}

void PickupSpawnPoint::Register() {
    OnRegistered.Raise(*this);
}

void PickupSpawnPoint::Deregister() {
    DeactivateChild();
    DespawnChild();
    OnDeregistered.Raise(*this);
}

// Must run before DespawnChild, which drops the reference to the visuals whose track objects are
// switched off here.
void PickupSpawnPoint::DeactivateChild() {
    if (!_spawnedPickupVisuals) {
        return;
    }
    _visualsTrackObjects = _spawnedPickupVisuals->GetAll<TrackObject>(Reach::Subtree, Inactive::Include);
    for (const Ref<TrackObject>& trackObject : _visualsTrackObjects) {
        if (trackObject) {
            trackObject->Deactivate();
        }
    }
    // Emptied so that the point keeps no references to objects that go back to the manager.
    _visualsTrackObjects.clear();
}

// The state change and the event happen even when there were no visuals, so listeners also hear
// from resets of points that held nothing and must allow for that.
void PickupSpawnPoint::DespawnChild() {
    if (_spawnedPickupVisuals) {
        if (PickupManager::IsInstantiated()) {
            PickupManager::Instance()->Despawn(_spawnedPickupVisuals);
        }
        _spawnedPickupVisuals = nullptr;
        // It belongs to the visuals just given up; if it were kept, EachFrame would go on turning
        // them.
        _pickupRotate = nullptr;
    }
    __spawnPointState = SpawnPointState::Despawned;
    OnPickupDespawned.Raise(*this);
}

void PickupSpawnPoint::DeactivateAndDespawnChild() {
    DeactivateChild();
    DespawnChild();
}

void PickupSpawnPoint::TrackObject_OnActivate() {
    // The reset comes before registration, so that the manager receives an available point with no
    // leftovers from its last use.
    InitializeAllValues();
    if (PickupManager::IsInstantiated()) {
        PickupManager::Instance()->RegisterPickupSpawnPoint(*this);
    }
}

void PickupSpawnPoint::TrackObject_OnDeactivate() {
    if (PickupManager::IsInstantiated()) {
        PickupManager::Instance()->DeregisterPickupSpawnPoint(*this);
    }
}

}  // namespace zemlin
