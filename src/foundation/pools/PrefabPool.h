#pragma once

#include <list>

#include "engine/runtime/Ref.h"
#include "engine/scene/Transform.h"
#include "foundation/UsingEngine.h"

namespace zemlin {

class PrefabPool;
class SpawnPool;

/// For a component of a template that has work to do before its pool makes the first copy.
class IPrefabBehaviour {
public:
    virtual ~IPrefabBehaviour() = default;
    virtual void Initialize() = 0;
};

/// Lives in one of its pool's two lists, and is spliced between them without being copied.
struct PooledInstanceData {
    bool inUse = true;
    std::list<PooledInstanceData>::iterator node;
    InstanceId instanceId = 0;
    Ref<Transform> transform;
    PrefabPool* pool = nullptr;
};

/// The copies of one template, spawned and waiting.
class PrefabPool {
public:
    static void Describe(TypeBuilder<PrefabPool>& type);

    explicit PrefabPool(Ref<Transform> original = nullptr) : prefab(original) {}
    PrefabPool(const PrefabPool&) = delete;
    PrefabPool& operator=(const PrefabPool&) = delete;

    /// The copy that was despawned last, or else a new one. None at the limit.
    Ref<Transform> SpawnInstance(Vec3 position, Quat rotation);
    /// A zero position or no rotation stands for the spawn pool's own. None at the limit.
    Ref<Transform> SpawnNew(Vec3 position = {}, Quat rotation = {});
    /// Throws unless the instance is in use.
    bool DespawnInstance(Ref<Transform> instance, bool sendEventMessage = true);
    /// Oldest first.
    void DespawnAll();
    /// Destroys every copy and forgets the template.
    void SelfDestruct();

    int totalCount() const { return static_cast<int>(_spawned.size() + _despawned.size()); }
    int SpawnedCount() const { return static_cast<int>(_spawned.size()); }
    int MissingCount() const;
    int SurplusCount() const;

    // One step of balancing each. They answer false if it could not be taken.
    bool PreloadOne();
    bool CullOne();

    Ref<Transform> prefab;
    int preloadAmount = 1;  ///< Copies that the balancing keeps in existence.
    bool limitInstances = false;
    int limitAmount = 100;
    bool limitFIFO = false;  ///< At the limit, reuse the oldest spawned copy rather than give none.
    bool cullDespawned = false;
    int cullAbove = 50;

    Ref<SpawnPool> spawnPool;
    int maxActive = 0;       ///< The most that were ever spawned at once.
    int loadedOnDemand = 0;  ///< Copies made because none was waiting: each is a hitch that preloading would spare.
    bool initialized = false;

private:
    Ref<Transform> Reuse(Vec3 position, Quat rotation);
    void Discard(const PooledInstanceData& record);

    std::list<PooledInstanceData> _spawned;
    std::list<PooledInstanceData> _despawned;
};

}  // namespace zemlin
