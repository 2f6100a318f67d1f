/*
 * Takes a pooled copy of each template the provider names, resets its place below this object,
 * lets the initializers beside it ready the copy, switches it on and collects its track objects.
 * `Activate` and `Deactivate` then work from that collected list, and `DespawnInstances` empties
 * it when the copies go back. The children of the transform are the record of what is spawned: any
 * child at all blocks another spawn until a despawn.
 */
#include "track/objects/placeholders/Placeholder.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "foundation/pools/PoolManager.h"
#include "foundation/scene/SceneObjectUtil.h"
#include "storage/logging/QuexDebug.h"
#include "track/objects/TrackObject.h"
#include "track/objects/placeholders/IPlaceholderInitializer.h"
#include "track/objects/placeholders/PlaceholderLifecycle.h"
#include "track/objects/placeholders/PlaceholderPrefab.h"
#include "track/objects/placeholders/PlaceholderPrefabProviderBase.h"
#include "track/selectors/Selector.h"

namespace zemlin {

ENGINE_REGISTER(Placeholder);

void Placeholder::Describe(TypeBuilder<Placeholder>& type) {
    type.Base<Component>();
}

void Placeholder::InitializeCheck() {
    if (!_initialized) {
        Initialize();
    }
}

void Placeholder::Initialize() {
    _transform = Node();
    _initializers.clear();
    for (Component* component : Owner().Components()) {
        if (dynamic_cast<IPlaceholderInitializer*>(component)) {
            // Kept as component refs and cast back at each spawn. Only components that pass this
            // test enter the list, which is what lets the later reference cast succeed.
            _initializers.emplace_back(component);
        }
    }
    _initialized = true;
}

void Placeholder::CheckContent() {
    const std::vector<Ref<PlaceholderLifecycle>> lifecycles = Owner().GetAll<PlaceholderLifecycle>();
    if (lifecycles.empty()) {
        QuexDebug::LogError("No lifecycle2 for placeholder " + SceneObjectUtil::GetLongName(*this), this);
    } else if (lifecycles.size() > 1) {
        QuexDebug::LogError("'" + Owner().Name() + "' has two PlaceholderLifecycle components at " +
                                SceneObjectUtil::GetLongName(*this),
                            this);
    }
}

void Placeholder::SpawnInstances(PlaceholderPrefabProviderBase& provider) {
    InitializeCheck();
    if (HasSpawnedInstances()) {
        return;
    }
    // Works on a copy, so a change to the provider's list during spawning can't disturb the loop.
    const std::vector<Ref<Transform>> prefabs = provider.PrefabsToSpawn();
    for (const Ref<Transform>& prefab : prefabs) {
        SpawnInstance(prefab);
    }
}

Ref<SceneObject> Placeholder::SpawnInstance(Ref<Transform> prefab) {
    if (!prefab) {
        return nullptr;
    }
    const Ref<Transform> instance = PoolManager::Spawn(prefab);
    if (!instance) {
        QuexDebug::LogError("Placeholder on [" + Owner().Name() + "] failed to get object", this);
        return nullptr;
    }
    // The copy is named, parented, placed and readied before it is switched on, so it doesn't
    // become active here in its old position or without its initializers having run.
    InitializeSpawnedInstance(*instance, prefab->Owner().Name());
    instance->Owner().SetActive(true);
    GetTrackObjects_Cached(*instance);
    return instance->Owner();
}

Transform& Placeholder::InitializeSpawnedInstance(Transform& instance, const std::string& name) {
    instance.Owner().SetName(name);
    // Read before the parent changes and written back after, so the local scale survives
    // reparenting. A copy of scale 2 below a parent of scale 4 keeps 2 locally and appears at 8.
    const Vec3 scale = instance.LocalScale();
    instance.SetParent(_transform);
    instance.SetLocalScale(scale);
    instance.SetLocalPosition({});
    instance.SetLocalRotation({});
    for (const Ref<Component>& initializer : _initializers) {
        if (initializer) {
            dynamic_cast<IPlaceholderInitializer&>(*initializer).Initialize(*this, instance);
        }
    }
    return instance;
}

void Placeholder::GetTrackObjects_Cached(Transform& instance) {
    // A copy with an authored list is not searched; its entries are appended as they are.
    if (const Ref<PlaceholderPrefab> prefab = instance.Owner().Get<PlaceholderPrefab>()) {
        const std::vector<Ref<TrackObject>>& listed = prefab->TrackObjects();
        _childTrackObjects.insert(_childTrackObjects.end(), listed.begin(), listed.end());
        return;
    }
    GetTrackObjects(instance, true);
}

void Placeholder::GetTrackObjects(Transform& root, bool addRootTrackObject) {
    if (addRootTrackObject) {
        if (const Ref<TrackObject> own = root.Owner().Get<TrackObject>()) {
            _childTrackObjects.push_back(own);
        }
    }
    for (Transform* child : root.Children()) {
        if (const Ref<TrackObject> trackObject = child->Owner().Get<TrackObject>()) {
            _childTrackObjects.push_back(trackObject);
        }
        // The child's own track object is added before this test, so a nested placeholder counts
        // but nothing below it does. The recursion passes false because the child has just been
        // added; true would list it twice.
        if (!child->Owner().Get<Placeholder>()) {
            GetTrackObjects(*child, false);
        }
    }
}

void Placeholder::DespawnInstances() {
    InitializeCheck();
    // Goes by a copy of the child list, from last to first, since giving an instance back may take
    // it out of the live list.
    const std::vector<Transform*> children = _transform->Children();
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
        Transform& instance = **child;
        // Saved before and restored after the despawn, which may move the instance to another
        // parent and alter its local scale.
        const Vec3 scale = instance.LocalScale();
        PoolManager::Despawn(instance);
        instance.SetLocalScale(scale);
    }
    _childTrackObjects.clear();
}

void Placeholder::Activate() {
    // Uses an index so that activation may add to the list. It advances only past entries that are
    // kept: in [a, null, b] the gap at 1 is erased, b moves to 1 and is visited next.
    for (std::size_t index = 0; index < _childTrackObjects.size();) {
        const Ref<TrackObject> trackObject = _childTrackObjects[index];
        if (!trackObject) {
            _childTrackObjects.erase(_childTrackObjects.begin() + static_cast<std::ptrdiff_t>(index));
            continue;
        }
        // Objects that are switched off are skipped but stay listed, so a later call can still
        // activate them.
        if (trackObject->Owner().IsActive()) {
            trackObject->Activate();
        }
        ++index;
    }
}

void Placeholder::Deactivate() {
    // A deactivation handler may change the list; go by a copy.
    const std::vector<Ref<TrackObject>> trackObjects = _childTrackObjects;
    for (const Ref<TrackObject>& trackObject : trackObjects) {
        if (trackObject && trackObject->Active()) {
            trackObject->Deactivate();
        }
    }
}

void Placeholder::GetSpawnedObjects(std::vector<Ref<Selector>>& selectors) {
    bool listed = false;
    for (Transform* child : Node().Children()) {
        if (const Ref<PlaceholderPrefab> prefab = child->Owner().Get<PlaceholderPrefab>()) {
            const std::vector<Ref<Selector>>& own = prefab->Selectors();
            selectors.insert(selectors.end(), own.begin(), own.end());
            listed = true;
        }
    }
    // Searches the tree only if no child brought an authored list. One such child is enough to
    // skip the search.
    if (!listed) {
        SceneObjectUtil::GetComponentsInChildrenBFS(Owner(), selectors, {.includeInactive = true});
    }
}

}  // namespace zemlin
