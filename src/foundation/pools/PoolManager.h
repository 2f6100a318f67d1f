#pragma once

#include <string_view>
#include <vector>

#include "foundation/pools/SpawnPool.h"

namespace zemlin {

/// The spawn pools by name, in the order in which they were created.
class SpawnPoolsDict {
public:
    /// Logs an error and leaves the pool out if its name is taken.
    void Add(SpawnPool& pool);
    void Remove(const SpawnPool& pool);

    Ref<SpawnPool> TryGetValue(std::string_view poolName) const;
    bool ContainsKey(std::string_view poolName) const { return static_cast<bool>(TryGetValue(poolName)); }
    int Count() const { return static_cast<int>(_pools.size()); }

    auto begin() const { return _pools.begin(); }
    auto end() const { return _pools.end(); }

private:
    std::vector<Ref<SpawnPool>> _pools;
};

/// Hands out copies of templates and takes them back, so that a run never has to instantiate. Templates and copies are
/// known by their root transforms. Reusing a copy allocates nothing.
///
/// In the background a balancing routine fills each pool up to its preload amount and trims it to its cull limit,
/// within a budget of time each frame.
class PoolManager {
public:
    /// Takes 0 to 1.
    using ProgressCallback = Callback<float>;

    static inline int BalancingBudgetMS = 5;
    /// For every new copy.
    static Event<Transform&> OnObjectInstantiated;

    /// An active copy. A reused one is at the world's origin, a new one at its spawn pool.
    static Ref<Transform> Spawn(Ref<Transform> prefab);
    /// Throws for what no pool has made.
    static void Despawn(Ref<Transform> instance);

    /// Made in the default spawn pool if there is none. Set its `preloadAmount`, then trigger the balancing.
    static Shared<PrefabPool> GetPrefabPool(Ref<Transform> prefab);
    static Shared<PrefabPool> FindPrefabPool(Ref<Transform> prefab);
    static bool PrefabPoolExists(Ref<Transform> prefab) { return static_cast<bool>(FindPrefabPool(prefab)); }
    /// Null for what no pool has made.
    static PooledInstanceData* GetInstanceData(Ref<Transform> instance);

    static SpawnPoolsDict& Pools();
    static Ref<SpawnPool> GetDefaultSpawnPool();

    /// Asks for one more pass. Without a host, the routine runs on the default spawn pool.
    static void TriggerPoolBalancing(Ref<Component> host = nullptr);
    /// Abandons a running pass and starts one that reports 0 at once, a fraction at each pause, and 1 at its end.
    static void BeginBalancing(ProgressCallback onProgress = nullptr);
    /// False again however the routine ends, also if it throws or loses its host.
    static bool Working();

    /// Measure the time spent on balancing in this frame.
    static void StartClock();
    static void StopClock();

    // For the pools themselves.
    static void AddPool(Shared<PrefabPool> pool);
    static void Remove(const SpawnPool& spawnPool);
    static void RegisterInstance(PooledInstanceData& record);
    static void UnregisterInstance(const PooledInstanceData& record);
};

}  // namespace zemlin
