/*
 * Each `Evaluate` rebuilds the list of templates that may be picked, sums their weights, selects
 * one and records it in a map shared by all providers. `Initialize` must run first, since it drops
 * entries the device can't handle and finds the templates that must not repeat. `_prefabList`
 * stays the full set, while `_prefabPickingList` is what remains of it after the barred templates
 * are left out. Spawning all bypasses both selection and recording.
 */
#include "track/objects/placeholders/MultiplePlaceholderPrefabProvider.h"

#include <unordered_map>

#include "engine/reflect/TypeBuilder.h"
#include "engine/runtime/FirstUse.h"
#include "engine/runtime/Random.h"
#include "engine/scene/SceneObject.h"
#include "foundation/scene/SceneObjectUtil.h"
#include "storage/logging/QuexDebug.h"
#include "track/objects/placeholders/SpawnSettings.h"

namespace zemlin {

ENGINE_REGISTER(MultiplePlaceholderPrefabProvider);

namespace {

/// For each template that must not repeat: what any provider that lists it picked last. Kept for the whole game.
using LastPicks = std::unordered_map<Ref<SceneObject>, Ref<SceneObject>>;
constinit FirstUse<LastPicks> nonRepeatableToLastPrefab;

}  // namespace

void GenericSpawnInfo::Describe(TypeBuilder<GenericSpawnInfo>& type) {
    type.Field("Target", &GenericSpawnInfo::Target)
        .Field("Weight", &GenericSpawnInfo::Weight)
        .Field("MinDevicePerformance", &GenericSpawnInfo::MinDevicePerformance);
}

void MultiplePlaceholderPrefabProvider::Describe(TypeBuilder<MultiplePlaceholderPrefabProvider>& type) {
    type.Base<PlaceholderPrefabProviderBase>()
        .Field("_spawnWeighted", &MultiplePlaceholderPrefabProvider::_spawnWeighted)
        .Field("_spawnAll", &MultiplePlaceholderPrefabProvider::_spawnAll)
        .Field("_prefabList", &MultiplePlaceholderPrefabProvider::_prefabList);
}

Ref<Transform> MultiplePlaceholderPrefabProvider::GetPrefab(int index) const {
    if (index < 0 || index >= PrefabCount() || !_prefabList[index].Target) {
        return nullptr;
    }
    return _prefabList[index].Target->Node();
}

void MultiplePlaceholderPrefabProvider::Initialize() {
    PlaceholderPrefabProviderBase::Initialize();
    const DeviceInfo::PerformanceLevel device = DeviceInfo::Instance().performanceLevel();
    // Removal shifts the entries behind it, so `PrefabCount()` and the indices for `GetPrefab`
    // differ before and after initialising.
    std::erase_if(_prefabList, [device](const GenericSpawnInfo& entry) { return entry.MinDevicePerformance > device; });
    for (const GenericSpawnInfo& entry : _prefabList) {
        if (!entry.Target) {
            continue;
        }
        const Ref<SpawnSettings> settings = entry.Target->Get<SpawnSettings>();
        if (settings && settings->DontRepeatInMultiplePlaceholders) {
            _nonRepeatablePrefabs.push_back(entry.Target);
            // `try_emplace` leaves an existing entry alone, so a provider initialised later
            // doesn't wipe what another has picked. Null stands for no pick yet.
            nonRepeatableToLastPrefab->try_emplace(entry.Target, nullptr);
        }
    }
    for (const GenericSpawnInfo& entry : _prefabList) {
        _weightSum += entry.Weight;
    }
    _prefabPickingList = _prefabList;
}

bool MultiplePlaceholderPrefabProvider::NeedRecomputePickingList() const {
    return !_nonRepeatablePrefabs.empty();
}

bool MultiplePlaceholderPrefabProvider::IsNonRepeatableSpawned(const Ref<SceneObject>& prefab) const {
    // Compares with the last pick recorded under each marked template, so an unmarked one can be
    // barred too. With A marked and B not, picking B records A→B; B is then left out of the next
    // draw and A remains.
    for (const Ref<SceneObject>& nonRepeatable : _nonRepeatablePrefabs) {
        const auto found = nonRepeatableToLastPrefab->find(nonRepeatable);
        if (found != nonRepeatableToLastPrefab->end() && found->second && found->second == prefab) {
            return true;
        }
    }
    return false;
}

bool MultiplePlaceholderPrefabProvider::CanPickPrefab(const Ref<SceneObject>& prefab) const {
    return _nonRepeatablePrefabs.empty() || !IsNonRepeatableSpawned(prefab);
}

void MultiplePlaceholderPrefabProvider::RecomputePickingList() {
    if (!NeedRecomputePickingList()) {
        return;
    }
    _prefabPickingList.clear();
    for (const GenericSpawnInfo& entry : _prefabList) {
        if (CanPickPrefab(entry.Target)) {
            _prefabPickingList.push_back(entry);
        }
    }
}

Ref<SceneObject> MultiplePlaceholderPrefabProvider::SelectPrefab() {
    if (_spawnWeighted) {
        // Walks the running sum until it passes the draw. With weights 1 and 3 the range ends at
        // 4; a draw of 2.5 is not below 1 but is below 4, so the second entry wins.
        const float draw = SharedRandom().Between(0.0f, _weightSum);
        float sum = 0;
        for (const GenericSpawnInfo& entry : _prefabPickingList) {
            sum += entry.Weight;
            if (draw < sum) {
                if (entry.Target) {
                    return entry.Target;
                }
                break;
            }
        }
    }
    // Reached when weights are off, or when the weighted walk hits an entry without a template or
    // finds none. The list must not be empty, and the index must stay below its size.
    const int index = SharedRandom().Between(0, static_cast<int>(_prefabPickingList.size()));
    if (_spawnWeighted) {
        QuexDebug::LogError(
            "Failed to pick prefab based on weight and resorted on uniform choice. Something wrong at " +
                SceneObjectUtil::GetLongName(*this),
            this);
    }
    return _prefabPickingList[index].Target;
}

void MultiplePlaceholderPrefabProvider::Evaluate() {
    InitializeCheck();
    _prefabsToSpawn.clear();
    RecomputePickingList();
    // Summed after the list is rebuilt: barred entries must not count, or a draw could land beyond
    // the last running sum.
    _weightSum = 0;
    for (const GenericSpawnInfo& entry : _prefabPickingList) {
        _weightSum += entry.Weight;
    }
    // Leaves the result empty and keeps `SelectPrefab` from indexing an empty list.
    if (_prefabPickingList.empty()) {
        return;
    }
    if (_spawnAll) {
        // Goes through the full list, so templates barred from picking are spawned as well.
        for (const GenericSpawnInfo& entry : _prefabList) {
            if (entry.Target) {
                _prefabsToSpawn.push_back(GetThemedPrefab(entry.Target->Node()));
            }
        }
        return;
    }
    _lastSelectedObject = SelectPrefab();
    if (!_lastSelectedObject) {
        return;
    }
    _prefabsToSpawn.push_back(GetThemedPrefab(_lastSelectedObject->Node()));
    // Records the listed template, not the themed one pushed above, because the bar is checked
    // against the entries' own targets. Every marked template of this provider gets the same pick.
    for (const Ref<SceneObject>& nonRepeatable : _nonRepeatablePrefabs) {
        (*nonRepeatableToLastPrefab)[nonRepeatable] = _lastSelectedObject;
    }
}

}  // namespace zemlin
