#pragma once

// A placeholder is a marker inside a template (a chunk, a coin, a pickup spawn point, the guard, a moving car) that
// takes copies of templates from the pools, hangs them below itself and later gives them back. Three components on
// one object share the work: the `Placeholder` spawns and despawns and keeps the track objects of what it spawned; a
// provider (`PlaceholderPrefabProviderBase`) says which templates, in the current city's version; a lifecycle
// (`PlaceholderLifecycle`) says when.
//
// Its transform has no children but what it spawned. Choices here draw from the engine's shared generator, so they do
// not follow from the run's seed. Main thread only.

#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"
#include "foundation/UsingEngine.h"

namespace zemlin {

class IPlaceholderInitializer;
class PlaceholderPrefabProviderBase;
class Selector;
class TrackObject;

class Placeholder : public Component {
public:
    static void Describe(TypeBuilder<Placeholder>& type);

    void InitializeCheck();
    bool HasSpawnedInstances() const { return Node().ChildCount() > 0; }

    /// Spawns each of the provider's templates, in order, unless it holds instances already.
    virtual void SpawnInstances(PlaceholderPrefabProviderBase& provider);
    /// Gives every instance back to its pool, keeping the local scale that it had.
    void DespawnInstances();

    /// Activates the track objects of what it spawned that are switched on in the tree.
    void Activate();
    void Deactivate();

    /// Appends the selectors of what it spawned.
    void GetSpawnedObjects(std::vector<Ref<Selector>>& selectors);
    /// The track objects in and below `root`, but not inside nested placeholders, whose own track objects count.
    void GetTrackObjects(Transform& root, bool addRootTrackObject);
    void GetTrackObjects_Cached(Transform& instance);

    /// Logs what is wrong with how the template set it up.
    virtual void CheckContent();

    const std::vector<Ref<TrackObject>>& ChildTrackObjects() const { return _childTrackObjects; }

protected:
    void WhenCreated() override { InitializeCheck(); }

    virtual void Initialize();
    virtual Ref<SceneObject> SpawnInstance(Ref<Transform> prefab);
    virtual Transform& InitializeSpawnedInstance(Transform& instance, const std::string& name);

    Transform& OwnTransform() const { return *_transform; }

private:
    Ref<Transform> _transform;
    bool _initialized = false;
    std::vector<Ref<TrackObject>> _childTrackObjects;
    std::vector<Ref<Component>> _initializers;  ///< Each is an `IPlaceholderInitializer`.
};

}  // namespace zemlin
