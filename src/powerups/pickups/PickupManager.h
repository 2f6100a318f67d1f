#pragma once

// The pickup manager keeps the pickup spawn points that the track has activated, sorted from the nearest on, and on
// every 60th fixed step of an unpaused run lets its pickers choose which of them receive which pickup. A point that
// no picker chose in the first pass in which it was available stays empty until its chunk comes into play again.
// It remembers, in game z, where each pickup type and each picker last spawned, for the minimum distances of its two
// tables, and it raises the events of the spawn points as its own. Main thread only; every event is raised inside
// the call that caused it.

#include <vector>

#include "engine/math/Vectors.h"
#include "engine/reflect/Enum.h"
#include "engine/runtime/Event.h"
#include "engine/runtime/OrderedMap.h"
#include "engine/runtime/Shared.h"
#include "foundation/singletons/SingletonComponent.h"
#include "powerups/pickups/IPicker.h"
#include "powerups/pickups/PickerData.h"
#include "powerups/pickups/PickerType.h"
#include "powerups/pickups/PickupData.h"
#include "powerups/pickups/PickupEnumerations.h"

namespace zemlin {

class PickerCollection;
class PickupSpawnPoint;

class PickupManager : public SingletonComponent<PickupManager> {
public:
    static void Describe(TypeBuilder<PickupManager>& type);

    static constexpr const char* PrefabPath = "Prefabs/Managers/PickupManager";
    /// The picker pass runs on every this many fixed steps.
    static constexpr int DelayBeforeUpdatingPickerCollectionCountMax = 60;
    /// Game metres ahead of the runner within which no pickup appears, so that none pops up in sight.
    static inline float SpawnDistanceMinToCharacter = 112.5f;

    ENGINE_NESTED_ENUM(ReasonToResetHistory, SESSION_STARTED = 0, GAME_STARTED = 1, RUN_STARTED = 2);

    /// What a spawn point was at the moment of one of its events.
    struct PickupEventArgs {
        Ref<PickupSpawnPoint> SpawnPoint;
        /// Empty when the point had no pickup.
        Shared<zemlin::PickupData> PickupData;
        zemlin::SpawnPointMode SpawnPointMode = SpawnPointMode::Normal;
    };

    void UpdatePickerCollection(bool forced);
    /// A pass now, whatever the run is doing; the count starts over.
    void UpdatePickerCollectionForced() { UpdatePickerCollection(true); }

    void RegisterPickupSpawnPoint(PickupSpawnPoint& spawnPoint);
    void DeregisterPickupSpawnPoint(PickupSpawnPoint& spawnPoint);

    /// The first row of that type; empty when there is none.
    Shared<zemlin::PickupData> GetPickupDataForPickupType(PickupType type) const;
    bool HasPickupDataForPickupType(PickupType type) const {
        return static_cast<bool>(GetPickupDataForPickupType(type));
    }
    Shared<zemlin::PickerData> GetPickerDataForPickerType(PickerType type) const;
    /// Creates and removes no picker: the state counts where it is read.
    void SetPickerState(PickerType type, PickerEnabledState state);

    /// A free-standing spawn point from the pool of the spawn-point template, for the head start and the pogo stick.
    Ref<SceneObject> SpawnPickupSpawnPoint();
    /// A pooled copy of the template. The position and rotation are not applied: callers place it themselves.
    Ref<SceneObject> Spawn(const Ref<SceneObject>& prefab, Vec3 position = Vec3(0), Quat rotation = Quat(1, 0, 0, 0));
    void Despawn(const Ref<SceneObject>& instance);
    /// Whether a pool made it and has it out.
    bool IsSpawned(const Ref<SceneObject>& instance) const;

    void ResetPickupAndPickerLastPositions(ReasonToResetHistory reason);
    void ResetPickupLastSpawnPositions(ReasonToResetHistory reason);
    void ResetPickerLastSpawnPositions(ReasonToResetHistory reason);

    void Game_OnGameStarted() { ResetPickupAndPickerLastPositions(ReasonToResetHistory::GAME_STARTED); }
    void Game_OnRunStarted(bool /*wasPlayerRevived*/, bool /*revivedWithAds*/, bool /*adsWasAvailable*/,
                           bool /*adsFailed*/) {
        ResetPickupAndPickerLastPositions(ReasonToResetHistory::RUN_STARTED);
    }

    /// Ascending world z.
    static bool SortSpawnPointsClosestFirst(const Ref<PickupSpawnPoint>& a, const Ref<PickupSpawnPoint>& b);

    float SpawnDistanceMinToGameStart() const { return _spawnDistanceMinToGameStart; }
    const std::vector<Ref<PickupSpawnPoint>>& PickupSpawnPointList() const { return _pickupSpawnPoints; }
    const std::vector<Shared<zemlin::PickupData>>& PickupDataTable() const { return _pickupData; }
    const std::vector<Shared<zemlin::PickerData>>& PickerDataTable() const { return _pickerData; }
    /// None before the manager is set up.
    const Shared<zemlin::PickerCollection>& PickerCollection() const { return _pickerCollection; }
    bool WillDebugLogPickers() const { return _willDebugLogPickers; }
    bool WillDebugLogPickupData() const { return _willDebugLogPickupData; }

    /// Game z in world units of the last spawn of each pickup type, by its value; missing or 0 is none.
    OrderedMap<int, float> PickupLastSpawnZGamePosition;
    /// The same for each picker type.
    OrderedMap<int, float> PickerLastSpawnZGamePosition;

    Event<PickupManager&, const PickupEventArgs&> OnPickupSpawned;
    Event<PickupManager&, const PickupEventArgs&> OnPickupDespawned;
    Event<PickupManager&, const PickupEventArgs&> OnPickupCollected;
    Event<PickupSpawnPoint&> OnPickupSpawnPointRegistered;
    Event<PickupSpawnPoint&> OnPickupSpawnPointDeregistered;
    Event<const PickerRemovedEventArgs&> OnPickerRemoved;

private:
    void SubclassInitialize() override;
    void WhenDestroyed() override;
    void EachFixedStep() override;

    void RunPickerPass();
    Shared<IPicker> CreatePicker(PickerType type) const;
    static PickupEventArgs EventArgsOf(PickupSpawnPoint& spawnPoint);

    void PickerCollection_OnPickerRemoveRequest(const PickerRemoveRequestEventArgs& args);
    void PickupSpawnPoint_OnPickupSpawned(PickupSpawnPoint& spawnPoint, const zemlin::PickerData& pickerData);
    void PickupSpawnPoint_OnPickupCollected(PickupSpawnPoint& spawnPoint);
    void PickupSpawnPoint_OnPickupDespawned(PickupSpawnPoint& spawnPoint);
    void PickupSpawnPoint_OnRegistered(PickupSpawnPoint& spawnPoint);
    void PickupSpawnPoint_OnDeregistered(PickupSpawnPoint& spawnPoint);

    bool _willDebugLogPickers = false;
    bool _willDebugLogPickupData = false;
    Ref<SceneObject> _pickupSpawnPointTemplate;
    float _spawnDistanceMinToGameStart = 360;  ///< Game metres from the track's start before the first pickup.
    std::vector<Shared<zemlin::PickupData>> _pickupData;
    std::vector<Shared<zemlin::PickerData>> _pickerData;
    std::vector<Ref<PickupSpawnPoint>> _pickupSpawnPoints;
    Shared<zemlin::PickerCollection> _pickerCollection;
    int _delayBeforeUpdatingPickerCollectionCount = 0;
};

}  // namespace zemlin
