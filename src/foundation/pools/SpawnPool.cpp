/*
 * Hands out copies of templates and takes them back, leaving the copies themselves to one
 * PrefabPool per template. Templates and instances are looked up through the shared PoolManager,
 * so a call here can act on a pool that another spawn pool owns. WhenCreated registers the
 * authored pools before the spawn pool joins PoolManager's list, and WhenDestroyed takes it off
 * that list before its pools destroy their copies.
 */
#include "foundation/pools/SpawnPool.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/runtime/Errors.h"
#include "engine/runtime/text/Text.h"
#include "engine/scene/Scene.h"
#include "foundation/pools/PoolManager.h"
#include "storage/logging/Log.h"

namespace zemlin {

ENGINE_REGISTER(SpawnPool);

void PrefabPoolGroup::Describe(TypeBuilder<PrefabPoolGroup>& type) {
    type.Field("name", &PrefabPoolGroup::name).Field("pools", &PrefabPoolGroup::pools);
}

// _prefabPools and _prefabs are not described, since WhenCreated fills them from _groups.
void SpawnPool::Describe(TypeBuilder<SpawnPool>& type) {
    type.Base<Component>()
        .Field("poolName", &SpawnPool::poolName)
        .Field("spawnPriority", &SpawnPool::spawnPriority)
        .Field("despawnPriority", &SpawnPool::despawnPriority)
        .Field("logLevelAdjust", &SpawnPool::logLevelAdjust)
        .Field("dontReparent", &SpawnPool::dontReparent)
        .Field("sendEngineEvents", &SpawnPool::sendEngineEvents)
        .Field("maxParticleDespawnTime", &SpawnPool::maxParticleDespawnTime)
        .Field("_dontDestroyOnLoad", &SpawnPool::_dontDestroyOnLoad)
        .Field("_groups", &SpawnPool::_groups);
}

Ref<Transform> SpawnPool::Spawn(Ref<Transform> prefab, Vec3 position, Quat rotation, Ref<Transform> parent) {
    const Ref<Transform> instance = GetPrefabPool(prefab)->SpawnInstance(position, rotation);
    if (!instance) {
        return nullptr;
    }
    // A given parent wins even over dontReparent. The event comes after this, so that its handlers
    // see the final parent.
    if (parent) {
        instance->SetParent(parent);
    } else if (!dontReparent) {
        instance->SetParent(group());
    }
    SendEvent(instance->Owner(), "OnSpawned");
    return instance;
}

void SpawnPool::Despawn(Ref<Transform> instance) {
    const PooledInstanceData* record = PoolManager::GetInstanceData(instance);
    // A record that is out of use tells a repeated despawn from an unknown instance, which has no
    // record.
    if (record && record->inUse) {
        record->pool->DespawnInstance(instance);
        return;
    }
    const char* format =
        record ? "SpawnPool {0}: {1} has already been despawned. You cannot despawn something more than once!"
               : "SpawnPool {0}: {1} not found in SpawnPool";
    Log::PoolManager().LogErrorFormat(&Owner(), logLevelAdjust, format, poolName, instance->Name());
}

void SpawnPool::Despawn(Ref<Transform> instance, float seconds) {
    StartRoutine(DespawnAfter(instance, seconds));
}

void SpawnPool::DespawnAll() {
    // Goes over a copy, because a handler run by a despawn may spawn a new template and so grow
    // _prefabPools.
    for (const Shared<PrefabPool>& pool : std::vector(_prefabPools)) {
        pool->DespawnAll();
    }
}

bool SpawnPool::IsSpawned(Ref<Transform> instance) const {
    const PooledInstanceData* record = PoolManager::GetInstanceData(instance);
    return record && record->inUse;
}

Shared<PrefabPool> SpawnPool::GetPrefabPool(Ref<Transform> prefab) {
    if (Shared<PrefabPool> known = PoolManager::FindPrefabPool(prefab)) {
        return known;
    }
    auto pool = MakeShared<PrefabPool>(prefab);
    CreatePrefabPool(pool);
    // New pools join the last group, which is the runtime one once WhenCreated has run. No group
    // is left after WhenDestroyed.
    if (!_groups.empty()) {
        _groups.back().pools.push_back(pool);
    }
    return pool;
}

void SpawnPool::CreatePrefabPool(Shared<PrefabPool> pool) {
    const std::string& name = pool->prefab->Name();
    // Checked before anything is changed, so a throw leaves this spawn pool as it was.
    if (const Shared<PrefabPool> known = PoolManager::FindPrefabPool(pool->prefab)) {
        throw InvalidOperationError(
            Format("The template '{0}' is in the SpawnPool '{1}' already. A template cannot be in two spawn pools.",
                   name, known->spawnPool->poolName));
    }
    pool->spawnPool = this;
    _prefabPools.push_back(pool);
    _prefabs[name] = pool->prefab;
    PoolManager::AddPool(pool);
}

int SpawnPool::GetBalanceOperations() const {
    int operations = 0;
    for (const Shared<PrefabPool>& pool : _prefabPools) {
        // Shortages and surpluses add up rather than cancel: one pool missing 3 and another with 2
        // too many make 5.
        operations += pool->MissingCount() + pool->SurplusCount();
    }
    return operations;
}

Ref<SceneObject> SpawnPool::InstantiatePrefab(SceneObject& prefab, Vec3 position, Quat rotation) {
    return instantiateDelegates ? instantiateDelegates(prefab, position, rotation)
                                : Instantiate(Ref<SceneObject>(prefab), position, rotation);
}

void SpawnPool::DestroyInstance(SceneObject& instance) {
    destroyDelegates ? destroyDelegates(instance) : Destroy(instance);
}

void SpawnPool::SendEvent(SceneObject& instance, std::string_view handler) {
    if (sendEngineEvents) {
        instance.Send(handler, TypedPointer::ToObject(*this), Reach::Subtree);
    }
}

void SpawnPool::WhenCreated() {
    if (poolName.empty()) {
        // "EnemyPool(Clone)" becomes "Enemy".
        poolName = Text::Replace(Text::Replace(Name(), "Pool", ""), "(Clone)", "");
    }
    for (const PrefabPoolGroup& authored : _groups) {
        for (const Shared<PrefabPool>& pool : authored.pools) {
            if (pool && pool->prefab) {
                CreatePrefabPool(pool);
                // With culling, a preload of 60 over a cullAbove of 50 becomes 50, so that
                // preloading does not aim past the culling mark.
                pool->preloadAmount =
                    pool->cullDespawned ? std::min(pool->preloadAmount, pool->cullAbove) : pool->preloadAmount;
            }
        }
    }
    // Added after the loop, which a growing _groups would break, and last, where GetPrefabPool
    // puts new pools.
    _groups.push_back({"Runtime Group"});
    PoolManager::Pools().Add(*this);
}

void SpawnPool::WhenDestroyed() {
    PoolManager::Remove(*this);
    StopAllRoutines();
    // The member is emptied first, so whatever looks at it during SelfDestruct finds no
    // half-destroyed pools.
    for (const Shared<PrefabPool>& pool : std::exchange(_prefabPools, {})) {
        pool->SelfDestruct();
    }
    _groups.clear();
    _prefabs.clear();
}

Routine SpawnPool::DespawnAfter(Ref<Transform> instance, float seconds) {
    // 0.05 seconds at 0.02 a frame ends on the third frame; zero or less waits for no frame.
    while (seconds > 0) {
        co_await NextFrame();
        // An instance that is gone or inactive ends the wait without the error that Despawn could
        // log for it.
        if (!instance || !instance->Owner().IsActive()) {
            co_return;
        }
        seconds -= Time::Delta();
    }
    Despawn(instance);
}

}  // namespace zemlin
