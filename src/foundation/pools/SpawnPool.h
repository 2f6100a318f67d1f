#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "foundation/pools/PrefabPool.h"

namespace zemlin {

struct PrefabPoolGroup {
    static void Describe(TypeBuilder<PrefabPoolGroup>& type);

    std::string name;
    std::vector<Shared<PrefabPool>> pools;
};

/// Templates by name.
using PrefabsDict = std::unordered_map<std::string, Ref<Transform>>;

/// Holds a pool for each of some templates, and the waiting copies as its children. Most code only needs `PoolManager`.
class SpawnPool : public Component {
public:
    static void Describe(TypeBuilder<SpawnPool>& type);

    /// None if the template's pool is at its limit.
    Ref<Transform> Spawn(Ref<Transform> prefab, Vec3 position, Quat rotation, Ref<Transform> parent = nullptr);
    Ref<Transform> Spawn(Ref<Transform> prefab, Ref<Transform> parent = nullptr) {
        return Spawn(prefab, {}, {}, parent);
    }

    /// Logs an error for what is not spawned.
    void Despawn(Ref<Transform> instance);
    void Despawn(Ref<Transform> instance, Ref<Transform> /*parent*/) { Despawn(instance); }
    /// After that much scaled time, unless the instance goes inactive first.
    void Despawn(Ref<Transform> instance, float seconds);
    void DespawnAll();
    bool IsSpawned(Ref<Transform> instance) const;

    /// From whichever spawn pool has it, or else a new one in this.
    Shared<PrefabPool> GetPrefabPool(Ref<Transform> prefab);
    /// Throws if the template has a pool already.
    void CreatePrefabPool(Shared<PrefabPool> pool);
    int PrefabPoolCount() const { return static_cast<int>(_prefabPools.size()); }
    Shared<PrefabPool> GetPrefabPool(int index) const { return _prefabPools.at(index); }
    const PrefabsDict& prefabs() const { return _prefabs; }

    /// How many copies the balancing would make or destroy.
    int GetBalanceOperations() const;

    Ref<SceneObject> InstantiatePrefab(SceneObject& prefab, Vec3 position, Quat rotation);
    void DestroyInstance(SceneObject& instance);
    void SendEvent(SceneObject& instance, std::string_view handler);

    Transform& group() const { return Node(); }

    std::string poolName;     ///< If empty, its object's name without "Pool".
    int spawnPriority = 0;    ///< Lower is preloaded sooner.
    int despawnPriority = 0;  ///< Lower is culled sooner.
    int logLevelAdjust = 0;   ///< The level of its errors.
    bool dontReparent = false;
    bool sendEngineEvents = false;  ///< Whether instances get "OnSpawned" and "OnDespawned", with the pool.
    float maxParticleDespawnTime = 300;

    // Where bound, these replace the engine's instantiating and destroying.
    Delegate<Ref<SceneObject>(SceneObject&, Vec3, Quat)> instantiateDelegates;
    Callback<SceneObject&> destroyDelegates;

private:
    void WhenCreated() override;
    void WhenDestroyed() override;

    Routine DespawnAfter(Ref<Transform> instance, float seconds);

    bool _dontDestroyOnLoad = false;
    std::vector<PrefabPoolGroup> _groups;
    std::vector<Shared<PrefabPool>> _prefabPools;
    PrefabsDict _prefabs;
};

}  // namespace zemlin
