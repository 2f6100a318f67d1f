#include "foundation/pools/PrefabPool.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/runtime/Errors.h"
#include "engine/runtime/text/Format.h"
#include "engine/scene/Scene.h"
#include "foundation/pools/PoolManager.h"

namespace zemlin {

void PrefabPool::Describe(TypeBuilder<PrefabPool>& type) {
    type.Field("prefab", &PrefabPool::prefab)
        .Field("preloadAmount", &PrefabPool::preloadAmount)
        .Field("limitInstances", &PrefabPool::limitInstances)
        .Field("limitAmount", &PrefabPool::limitAmount)
        .Field("limitFIFO", &PrefabPool::limitFIFO)
        .Field("cullDespawned", &PrefabPool::cullDespawned)
        .Field("cullAbove", &PrefabPool::cullAbove);
}

Ref<Transform> PrefabPool::SpawnInstance(Vec3 position, Quat rotation) {
    if (limitInstances && limitFIFO && SpawnedCount() >= limitAmount && !_spawned.empty()) {
        DespawnInstance(_spawned.front().transform);
    }
    const bool isWaiting = !_despawned.empty();
    loadedOnDemand += isWaiting ? 0 : 1;
    const Ref<Transform> instance = isWaiting ? Reuse(position, rotation) : SpawnNew(position, rotation);
    maxActive = std::max(maxActive, SpawnedCount());
    return instance;
}

Ref<Transform> PrefabPool::SpawnNew(Vec3 position, Quat rotation) {
    if (!std::exchange(initialized, true)) {
        if (const auto behaviour = prefab->Owner().Get<IPrefabBehaviour>()) {
            behaviour->Initialize();
        }
    }
    if (limitInstances && totalCount() >= limitAmount) {
        return nullptr;
    }
    Transform& group = spawnPool->group();
    const Ref<SceneObject> copy =
        spawnPool->InstantiatePrefab(prefab->Owner(), position == Vec3() ? group.Position() : position,
                                     rotation == Quat() ? group.Rotation() : rotation);
    const Ref<Transform> instance = copy->Node();
    const auto node =
        _spawned.insert(_spawned.end(), {.instanceId = instance->Id(), .transform = instance, .pool = this});
    node->node = node;
    PoolManager::RegisterInstance(*node);
    copy->SetName(Format("{0}{1:#000}", copy->Name(), totalCount()));
    if (!spawnPool->dontReparent) {
        instance->SetParent(group);
    }
    return instance;
}

bool PrefabPool::DespawnInstance(Ref<Transform> instance, bool sendEventMessage) {
    PooledInstanceData* record = PoolManager::GetInstanceData(instance);
    if (!record || !record->inUse || record->pool != this) {
        throw InvalidOperationError("Only an instance that this pool has spawned can be despawned into it.");
    }
    SceneObject& object = instance->Owner();
    record->inUse = false;
    _despawned.splice(_despawned.end(), _spawned, record->node);
    if (sendEventMessage) {
        spawnPool->SendEvent(object, "OnDespawned");
    }
    object.SetActive(false);
    instance->SetParent(spawnPool->group());
    if (SurplusCount() > 0) {
        PoolManager::TriggerPoolBalancing(spawnPool);
    }
    return true;
}

void PrefabPool::DespawnAll() {
    std::vector<Ref<Transform>> instances;
    for (const PooledInstanceData& record : _spawned) {
        instances.push_back(record.transform);
    }
    for (const Ref<Transform>& instance : instances) {
        if (instance && spawnPool->IsSpawned(instance)) {  // Despawning one may have despawned others.
            DespawnInstance(instance);
        }
    }
}

void PrefabPool::SelfDestruct() {
    for (auto* list : {&_spawned, &_despawned}) {
        for (const PooledInstanceData& record : std::exchange(*list, {})) {
            Discard(record);
        }
    }
    prefab = nullptr;
}

int PrefabPool::MissingCount() const {
    return std::max(0, preloadAmount - totalCount());
}

int PrefabPool::SurplusCount() const {
    return cullDespawned ? std::max(0, totalCount() - cullAbove) : 0;
}

bool PrefabPool::PreloadOne() {
    const Ref<Transform> instance = prefab ? SpawnNew() : nullptr;
    return instance && DespawnInstance(instance, false);
}

bool PrefabPool::CullOne() {
    if (_despawned.empty()) {
        return false;
    }
    const PooledInstanceData record = _despawned.back();
    _despawned.pop_back();
    Discard(record);
    return true;
}

Ref<Transform> PrefabPool::Reuse(Vec3 position, Quat rotation) {
    PooledInstanceData& record = _despawned.back();
    record.inUse = true;
    _spawned.splice(_spawned.end(), _despawned, record.node);
    const Ref<Transform> instance = record.transform;
    if (!instance) {
        throw MissingObjectError("Make sure you didn't delete a despawned instance directly.");
    }
    instance->SetPosition(position);
    instance->SetRotation(rotation);
    instance->Owner().SetActive(true);
    return instance;
}

void PrefabPool::Discard(const PooledInstanceData& record) {
    PoolManager::UnregisterInstance(record);
    if (record.transform) {
        spawnPool->DestroyInstance(record.transform->Owner());
    }
}

}  // namespace zemlin
