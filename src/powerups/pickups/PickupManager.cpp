/*
 * Drives the pickers over the registered spawn points and keeps the spawn history that the
 * distance rules compare against. Setup creates a picker for each table row that is enabled at
 * that time; after that, fixed steps are counted until a pass is due. Registration subscribes the
 * manager to a point's events, and the point's own deregistered event is what ends those
 * subscriptions. A spawn is written into the history before it is passed on to the manager's
 * listeners, and resets put the history back to 0, row by row.
 */
#include "powerups/pickups/PickupManager.h"

#include <algorithm>

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "foundation/SwitchDefaultException.h"
#include "foundation/pools/PoolManager.h"
#include "foundation/pools/PrefabPool.h"
#include "foundation/scene/HierarchyUtility.h"
#include "powerups/pickups/PickerCollection.h"
#include "powerups/pickups/Pickers.h"
#include "powerups/pickups/PickupDistances.h"
#include "powerups/pickups/PickupSpawnPoint.h"
#include "run/game/Game.h"

namespace zemlin {

ENGINE_REGISTER(PickupManager);

void PickupManager::Describe(TypeBuilder<PickupManager>& type) {
    type.Base<SingletonComponentBase>()
        .Mark(PrefabPathAttribute{PrefabPath})
        .Field("_willDebugLogPickers", &PickupManager::_willDebugLogPickers)
        .Field("_willDebugLogPickupData", &PickupManager::_willDebugLogPickupData)
        .Field("_pickupSpawnPointTemplate", &PickupManager::_pickupSpawnPointTemplate)
        .Field("_spawnDistanceMinToGameStart", &PickupManager::_spawnDistanceMinToGameStart)
        .Field("_pickupData", &PickupManager::_pickupData)
        .Field("_pickerData", &PickupManager::_pickerData);
}

void PickupManager::SubclassInitialize() {
    HierarchyUtility::ReparentByHierarchyPathType(Node(), HierarchyPathType::DynamicManagers, Keep::LocalPlacement);
    ResetPickupAndPickerLastPositions(ReasonToResetHistory::SESSION_STARTED);
    _pickupSpawnPoints.clear();
    _pickerCollection = MakeShared<zemlin::PickerCollection>(Ref<PickupManager>(this));
    // Subscribed before the first picker is added, so that a removal request raised as early as an
    // Add below is already heard.
    _pickerCollection->OnPickerRemoveRequest.Add(this, &PickupManager::PickerCollection_OnPickerRemoveRequest);
    for (const Shared<zemlin::PickerData>& pickerData : _pickerData) {
        // Stricter than the test in PickupManagerController, which accepts every state but
        // NotEnabled, so an event picker skipped here can still be added there later.
        if (pickerData && pickerData->PickerEnabledState() == PickerEnabledState::Enabled) {
            _pickerCollection->Add(CreatePicker(pickerData->PickerType()));
        }
    }
}

// Makes a new picker on each call. Every case returns, so only a value without a case gets to the
// throw; a new picker type needs its case here before a table row may enable it.
Shared<IPicker> PickupManager::CreatePicker(PickerType type) const {
    switch (type) {
        case PickerType::Default:
            return MakeShared<DefaultPicker>();
        case PickerType::LetterHuntDaily:
            return MakeShared<LetterHuntDailyPicker>();
        case PickerType::TokenHunt:
            return MakeShared<TokenHuntPicker>();
        case PickerType::SuperMysteryBox:
            return MakeShared<SuperMysteryBoxPicker>();
        case PickerType::MysteryPowerUp:
            return MakeShared<MysteryPowerupPicker>();
        case PickerType::LetterHuntCharacter:
            return MakeShared<LetterHuntCharacterPicker>();
        case PickerType::XTest:
            return MakeShared<XTestPicker>();
    }
    SwitchDefaultException::Throw(EnumName(type));
}

void PickupManager::WhenDestroyed() {
    if (_pickerCollection) {
        // The collection is held by shared ownership and may outlive the manager, so the handler
        // that points back here has to come off.
        _pickerCollection->OnPickerRemoveRequest.Remove(this, &PickupManager::PickerCollection_OnPickerRemoveRequest);
    }
    SingletonComponent<PickupManager>::WhenDestroyed();
}

void PickupManager::EachFixedStep() {
    if (!Game::IsInstantiated()) {
        return;
    }
    const Ref<Game> game = Game::Instance();
    // Outside a run or during a pause the count stands still but is not lost: 40 steps, a pause
    // and 20 more steps still make one pass.
    if (game && game->IsInGame.Value() && !game->IsPaused()) {
        UpdatePickerCollection(false);
    }
}

void PickupManager::UpdatePickerCollection(bool forced) {
    // Calls 1 to 59 return here and the 60th goes on. A forced call skips the increment, and the
    // reset below then puts the next ordinary pass a full 60 counted steps away.
    if (!forced && ++_delayBeforeUpdatingPickerCollectionCount < DelayBeforeUpdatingPickerCollectionCountMax) {
        return;
    }
    _delayBeforeUpdatingPickerCollectionCount = 0;
    RunPickerPass();
}

// Every point that was available takes part in this pass only, whether a picker chose it or not.
void PickupManager::RunPickerPass() {
    if (_pickerCollection) {
        // The pickers must go first, because the loop below withdraws each point that is still
        // available; the other order would take the points away before a picker had seen them.
        _pickerCollection->UpdatePickers();
    }
    // Walks a copy, so that a point which registers or deregisters during the loop cannot
    // invalidate the iteration.
    for (const Ref<PickupSpawnPoint>& spawnPoint : std::vector(_pickupSpawnPoints)) {
        if (spawnPoint && spawnPoint->IsAvailableForSpawning()) {
            spawnPoint->MarkAsUnavailable();
        }
    }
}

void PickupManager::RegisterPickupSpawnPoint(PickupSpawnPoint& spawnPoint) {
    const Ref<PickupSpawnPoint> point(&spawnPoint);
    // A second registration of the same point changes nothing; without this test its handlers
    // would be added twice and each of its events would be passed on twice.
    if (std::ranges::find(_pickupSpawnPoints, point) != _pickupSpawnPoints.end()) {
        return;
    }
    spawnPoint.SetContainingRoute();
    _pickupSpawnPoints.push_back(point);
    // The order is that of the positions at this moment: with points at z 30 and 90 listed, a new
    // one at 60 goes between them. Points at equal z stay in the order in which they registered.
    std::ranges::stable_sort(_pickupSpawnPoints, &PickupManager::SortSpawnPointsClosestFirst);
    spawnPoint.OnPickupSpawned.Add(this, &PickupManager::PickupSpawnPoint_OnPickupSpawned);
    spawnPoint.OnPickupCollected.Add(this, &PickupManager::PickupSpawnPoint_OnPickupCollected);
    spawnPoint.OnPickupDespawned.Add(this, &PickupManager::PickupSpawnPoint_OnPickupDespawned);
    spawnPoint.OnRegistered.Add(this, &PickupManager::PickupSpawnPoint_OnRegistered);
    spawnPoint.OnDeregistered.Add(this, &PickupManager::PickupSpawnPoint_OnDeregistered);
    // Comes after the subscriptions, so that an OnRegistered raised inside the call reaches the
    // manager's handler.
    spawnPoint.Register();
}

void PickupManager::DeregisterPickupSpawnPoint(PickupSpawnPoint& spawnPoint) {
    // The point leaves the list before it is told, so a listener to its deregistration finds the
    // list without it. The subscriptions are dropped in PickupSpawnPoint_OnDeregistered, not here.
    std::erase(_pickupSpawnPoints, Ref<PickupSpawnPoint>(&spawnPoint));
    spawnPoint.Deregister();
}

Shared<zemlin::PickupData> PickupManager::GetPickupDataForPickupType(PickupType type) const {
    const auto found = std::ranges::find_if(
        _pickupData, [type](const Shared<zemlin::PickupData>& row) { return row && row->PickupType() == type; });
    return found != _pickupData.end() ? *found : Shared<zemlin::PickupData>();
}

// Skips empty rows and stops at the first match, so a second row of the same picker type has no
// effect on lookups or on SetPickerState.
Shared<zemlin::PickerData> PickupManager::GetPickerDataForPickerType(PickerType type) const {
    const auto found = std::ranges::find_if(
        _pickerData, [type](const Shared<zemlin::PickerData>& row) { return row && row->PickerType() == type; });
    return found != _pickerData.end() ? *found : Shared<zemlin::PickerData>();
}

void PickupManager::SetPickerState(PickerType type, PickerEnabledState state) {
    if (const Shared<zemlin::PickerData> pickerData = GetPickerDataForPickerType(type)) {
        // Changes the shared table row itself, so whoever else holds that row sees the new state.
        // A type without a row is ignored.
        pickerData->SetPickerEnabledState(state);
    }
}

Ref<SceneObject> PickupManager::SpawnPickupSpawnPoint() {
    return Spawn(_pickupSpawnPointTemplate);
}

Ref<SceneObject> PickupManager::Spawn(const Ref<SceneObject>& prefab, Vec3 /*position*/, Quat /*rotation*/) {
    if (!prefab) {
        return nullptr;
    }
    // The pool deals in transforms: the prefab goes in as its node, and the owner of the returned
    // node is handed back.
    const Ref<Transform> instance = PoolManager::Spawn(Ref<Transform>(&prefab->Node()));
    return instance ? Ref<SceneObject>(&instance->Owner()) : nullptr;
}

void PickupManager::Despawn(const Ref<SceneObject>& instance) {
    if (instance) {
        PoolManager::Despawn(Ref<Transform>(&instance->Node()));
    }
}

bool PickupManager::IsSpawned(const Ref<SceneObject>& instance) const {
    if (!instance) {
        return false;
    }
    const PooledInstanceData* record = PoolManager::GetInstanceData(Ref<Transform>(&instance->Node()));
    return record && record->inUse;
}

void PickupManager::ResetPickupAndPickerLastPositions(ReasonToResetHistory reason) {
    ResetPickupLastSpawnPositions(reason);
    ResetPickerLastSpawnPositions(reason);
}

namespace {

// Each reason clears only the rows with its own mode: a run start leaves a ResetAtGameStart row as
// it was, and a game start leaves a ResetAtRunStart row. SESSION_STARTED matches neither mode.
bool ResetsFor(PickupManager::ReasonToResetHistory reason, SpawnDistanceMinToPreviousMode mode) {
    using Reason = PickupManager::ReasonToResetHistory;
    return (reason == Reason::RUN_STARTED && mode == SpawnDistanceMinToPreviousMode::ResetAtRunStart) ||
           (reason == Reason::GAME_STARTED && mode == SpawnDistanceMinToPreviousMode::ResetAtGameStart);
}

}  // namespace

void PickupManager::ResetPickupLastSpawnPositions(ReasonToResetHistory reason) {
    for (const Shared<zemlin::PickupData>& row : _pickupData) {
        if (row && ResetsFor(reason, row->SpawnDistanceMinToPreviousMode())) {
            // Storing 0 is enough to forget a position, since PickupDistances::IsFarEnoughBeyond
            // treats a stored 0 like a missing key.
            PickupLastSpawnZGamePosition[static_cast<int>(row->PickupType())] = 0;
        }
    }
}

void PickupManager::ResetPickerLastSpawnPositions(ReasonToResetHistory reason) {
    for (const Shared<zemlin::PickerData>& row : _pickerData) {
        if (row && ResetsFor(reason, row->SpawnDistanceMinToPreviousMode())) {
            PickerLastSpawnZGamePosition[static_cast<int>(row->PickerType())] = 0;
        }
    }
}

bool PickupManager::SortSpawnPointsClosestFirst(const Ref<PickupSpawnPoint>& a, const Ref<PickupSpawnPoint>& b) {
    // Strictly less, as a sort requires: two points at the same z must not each come before the
    // other.
    return a->Node().Position().z < b->Node().Position().z;
}

PickupManager::PickupEventArgs PickupManager::EventArgsOf(PickupSpawnPoint& spawnPoint) {
    return {Ref<PickupSpawnPoint>(&spawnPoint), spawnPoint.PickupData(), spawnPoint.SpawnPointMode()};
}

void PickupManager::PickerCollection_OnPickerRemoveRequest(const PickerRemoveRequestEventArgs& args) {
    // The picker is out of the collection before listeners hear of it, and it stays out even if
    // one of them throws, as the controller does for picker types it does not expect.
    _pickerCollection->Remove(args.IPicker());
    if (OnPickerRemoved.HasHandlers()) {
        OnPickerRemoved.Raise(PickerRemovedEventArgs(args.IPicker()));
    }
}

void PickupManager::PickupSpawnPoint_OnPickupSpawned(PickupSpawnPoint& spawnPoint,
                                                     const zemlin::PickerData& pickerData) {
    // Game z is stored rather than world z, because the value is compared with later points after
    // the floating origin may have moved.
    const float gameZ = PickupDistances::GamePositionZ(spawnPoint);
    // Only rows with a minimum distance leave a trace; a pickup type with a minimum of 0 has no
    // use for its last position.
    if (const Shared<zemlin::PickupData>& pickupData = spawnPoint.PickupData();
        pickupData && pickupData->SpawnDistanceMinToPrevious() > 0) {
        PickupLastSpawnZGamePosition[static_cast<int>(pickupData->PickupType())] = gameZ;
    }
    // A forced point did not get its pickup by the picker's choice, so it must not push back that
    // picker's next spawn. The pickup type's own position above is recorded in both cases.
    if (spawnPoint.SpawnPointMode() != SpawnPointMode::WillForcePickupType &&
        pickerData.SpawnDistanceMinToPrevious() > 0) {
        PickerLastSpawnZGamePosition[static_cast<int>(pickerData.PickerType())] = gameZ;
    }
    OnPickupSpawned.Raise(*this, EventArgsOf(spawnPoint));
}

void PickupManager::PickupSpawnPoint_OnPickupCollected(PickupSpawnPoint& spawnPoint) {
    OnPickupCollected.Raise(*this, EventArgsOf(spawnPoint));
}

void PickupManager::PickupSpawnPoint_OnPickupDespawned(PickupSpawnPoint& spawnPoint) {
    OnPickupDespawned.Raise(*this, EventArgsOf(spawnPoint));
}

void PickupManager::PickupSpawnPoint_OnRegistered(PickupSpawnPoint& spawnPoint) {
    OnPickupSpawnPointRegistered.Raise(spawnPoint);
}

void PickupManager::PickupSpawnPoint_OnDeregistered(PickupSpawnPoint& spawnPoint) {
    // These five removals mirror the additions in RegisterPickupSpawnPoint. One left out would
    // stay on the point and make it report twice after its next registration.
    spawnPoint.OnPickupSpawned.Remove(this, &PickupManager::PickupSpawnPoint_OnPickupSpawned);
    spawnPoint.OnPickupCollected.Remove(this, &PickupManager::PickupSpawnPoint_OnPickupCollected);
    spawnPoint.OnPickupDespawned.Remove(this, &PickupManager::PickupSpawnPoint_OnPickupDespawned);
    spawnPoint.OnRegistered.Remove(this, &PickupManager::PickupSpawnPoint_OnRegistered);
    spawnPoint.OnDeregistered.Remove(this, &PickupManager::PickupSpawnPoint_OnDeregistered);
    OnPickupSpawnPointDeregistered.Raise(spawnPoint);
}

}  // namespace zemlin
