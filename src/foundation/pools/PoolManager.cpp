#include "foundation/pools/PoolManager.h"

#include <algorithm>

#include "engine/runtime/Errors.h"
#include "engine/runtime/FirstUse.h"
#include "engine/scene/Scene.h"
#include "storage/logging/Log.h"

namespace zemlin {

namespace {

struct PoolRegistry {
    SpawnPoolsDict pools;
    std::unordered_map<Ref<Transform>, Shared<PrefabPool>> prefabPoolLookup;
    std::unordered_map<InstanceId, PooledInstanceData*> pooledLookup;
};

constinit FirstUse<PoolRegistry> registry;

}  // namespace

void SpawnPoolsDict::Add(SpawnPool& pool) {
    if (ContainsKey(pool.poolName)) {
        Log::PoolManager().LogErrorFormat(&pool.Owner(), 0,
                                          "A pool with the name '{0}' already exists. This should only happen if a "
                                          "SpawnPool with this name is added to a scene twice.",
                                          pool.poolName);
        return;
    }
    _pools.push_back(pool);
    PoolManager::TriggerPoolBalancing(pool);
}

void SpawnPoolsDict::Remove(const SpawnPool& pool) {
    std::erase(_pools, &pool);
}

Ref<SpawnPool> SpawnPoolsDict::TryGetValue(std::string_view poolName) const {
    const auto found =
        std::ranges::find_if(_pools, [&](const Ref<SpawnPool>& pool) { return pool->poolName == poolName; });
    return found != _pools.end() ? *found : nullptr;
}

constinit Event<Transform&> PoolManager::OnObjectInstantiated;

Ref<Transform> PoolManager::Spawn(Ref<Transform> prefab) {
    return GetPrefabPool(prefab)->spawnPool->Spawn(prefab);
}

void PoolManager::Despawn(Ref<Transform> instance) {
    const PooledInstanceData* record = GetInstanceData(instance);
    if (!record) {
        throw ArgumentError("'" + instance->Name() + "' was not spawned from a pool.", "instance");
    }
    record->pool->spawnPool->Despawn(instance);
}

Shared<PrefabPool> PoolManager::GetPrefabPool(Ref<Transform> prefab) {
    const Shared<PrefabPool> known = FindPrefabPool(prefab);
    return known ? known : GetDefaultSpawnPool()->GetPrefabPool(prefab);
}

Shared<PrefabPool> PoolManager::FindPrefabPool(Ref<Transform> prefab) {
    const auto found = registry->prefabPoolLookup.find(prefab);
    return found != registry->prefabPoolLookup.end() ? found->second : nullptr;
}

PooledInstanceData* PoolManager::GetInstanceData(Ref<Transform> instance) {
    const auto found = registry->pooledLookup.find(instance.Handle().Id());
    return found != registry->pooledLookup.end() ? found->second : nullptr;
}

SpawnPoolsDict& PoolManager::Pools() {
    return registry->pools;
}

Ref<SpawnPool> PoolManager::GetDefaultSpawnPool() {
    const Ref<SpawnPool> existing = Pools().TryGetValue("Default");
    return existing ? existing : Scene::Create("DefaultPool").Add<SpawnPool>();
}

void PoolManager::AddPool(Shared<PrefabPool> pool) {
    if (!registry->prefabPoolLookup.emplace(pool->prefab, pool).second) {
        throw ArgumentError("The template '" + pool->prefab->Name() + "' has a pool already.", "pool");
    }
}

void PoolManager::Remove(const SpawnPool& spawnPool) {
    std::erase_if(registry->prefabPoolLookup, [&](const auto& entry) { return entry.second->spawnPool == &spawnPool; });
    Pools().Remove(spawnPool);
}

void PoolManager::RegisterInstance(PooledInstanceData& record) {
    registry->pooledLookup[record.instanceId] = &record;
    OnObjectInstantiated.Raise(*record.transform);
}

void PoolManager::UnregisterInstance(const PooledInstanceData& record) {
    registry->pooledLookup.erase(record.instanceId);
}

}  // namespace zemlin
