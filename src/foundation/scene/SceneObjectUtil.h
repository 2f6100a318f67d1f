#pragma once

#include <algorithm>
#include <climits>
#include <vector>

#include "engine/scene/Scene.h"
#include "foundation/UsingEngine.h"

namespace zemlin {

/// An object with where it was when this was made, to sort by.
struct SceneObjectPositionWrapper {
    SceneObjectPositionWrapper(engine::SceneObject& object, bool parentIsSelector)
        : SceneObject(object), Position(object.Node().Position()), ParentIsSelector(parentIsSelector) {}
    SceneObjectPositionWrapper(const Component& component, bool parentIsSelector)
        : SceneObjectPositionWrapper(component.Owner(), parentIsSelector) {}

    Ref<engine::SceneObject> SceneObject;
    Vec3 Position;
    bool ParentIsSelector;
};

template <class T>
struct ComponentPositionWrapper {
    explicit ComponentPositionWrapper(Ref<T> component) : Component(component), Position(component->Position()) {}

    Ref<T> Component;
    Vec3 Position;
};

/// What a breadth-first search covers.
struct BreadthFirstScope {
    bool includeInactive = false;
    bool includeSelf = true;
    int searchDepth = INT_MAX;  ///< 1 reaches the direct children.
};

class SceneObjectUtil {
public:
    using Comparison = Delegate<int(const Transform&, const Transform&)>;

    /// "/Root/Child"
    static std::string GetLongName(const SceneObject& object) { return "/" + object.Path(); }
    static std::string GetLongName(const Component& component) { return GetLongName(component.Owner()); }

    // None gives none.
    static Ref<SceneObject> Instantiate(Ref<SceneObject> original) {
        return original ? engine::Instantiate(original) : nullptr;
    }
    static Ref<SceneObject> Instantiate(Ref<Transform> original) {
        return original ? Instantiate(Ref<SceneObject>(original->Owner())) : nullptr;
    }
    template <class ObjectOrTransform>
    static Ref<Transform> InstantiateTransform(Ref<ObjectOrTransform> original) {
        const Ref<SceneObject> copy = Instantiate(original);
        return copy ? &copy->Node() : nullptr;
    }

    static Ref<Component> AddComponentIfMissing(SceneObject& object, const Type& type);
    static Ref<Component> AddComponentIfMissing(const Component& sibling, const Type& type) {
        return AddComponentIfMissing(sibling.Owner(), type);
    }
    template <class T>
    static Ref<T> AddComponentIfMissing(SceneObject& object) {
        const Ref<T> existing = object.Get<T>();
        return existing ? existing : object.Add<T>();
    }
    template <class T>
    static Ref<T> AddComponentIfMissing(const Component& sibling) {
        return AddComponentIfMissing<T>(sibling.Owner());
    }

    // The same, but none gives none.
    static Ref<Component> GetOrAddComponent(const Type* type, Ref<SceneObject> target) {
        return type && target ? AddComponentIfMissing(*target, *type) : nullptr;
    }
    template <class T>
    static Ref<T> GetOrAddComponent(Ref<SceneObject> target) {
        return target ? AddComponentIfMissing<T>(*target) : nullptr;
    }

    static void ResetLocal(Transform& node);
    static void ResetLocalPosition(Transform& node) { node.SetLocalPosition({}); }
    static void ResetLocalRotation(Transform& node) { node.SetLocalRotation({}); }
    static void ResetLocalScale(Transform& node) { node.SetLocalScale(Vec3(1)); }

    /// Its parent loses it now; it goes at the end of the frame.
    static void UnparentAndDestroy(SceneObject& object);
    static void UnparentAndDestroy(const Transform& node) { UnparentAndDestroy(node.Owner()); }
    static bool IsDestroyed(Ref<SceneObject> object) { return object.IsDestroyed(); }
    /// Only an editor would say yes.
    static bool IsPrefab(const SceneObject& /*object*/) { return false; }

    static int ComparePositionZ(Vec3 lhs, Vec3 rhs) { return (lhs.z > rhs.z) - (lhs.z < rhs.z); }
    /// At every level below it.
    static void SortTransformChildren(Transform& parent, const Comparison& comparison);

    /// Level by level.
    static std::vector<Ref<Component>> GetComponentsInChildrenBFS(const SceneObject& object, const Type& type,
                                                                  BreadthFirstScope scope = {});
    template <class T>
    static std::vector<Ref<T>> GetComponentsInChildrenBFS(const SceneObject& object, BreadthFirstScope scope = {}) {
        std::vector<Ref<T>> found;
        GetComponentsInChildrenBFS(object, found, scope);
        return found;
    }
    /// Appends to `result`.
    template <class T>
    static void GetComponentsInChildrenBFS(const SceneObject& object, std::vector<Ref<T>>& result,
                                           BreadthFirstScope scope = {}) {
        for (Component* component : AllBreadthFirst(object, scope)) {
            if (const auto match = Ref<T>::Cast(component)) {
                result.push_back(match);
            }
        }
    }
    // The same three, from a component's object.
    static std::vector<Ref<Component>> GetComponentsInChildrenBFS(const Component& sibling, const Type& type,
                                                                  BreadthFirstScope scope = {}) {
        return GetComponentsInChildrenBFS(sibling.Owner(), type, scope);
    }
    template <class T>
    static std::vector<Ref<T>> GetComponentsInChildrenBFS(const Component& sibling, BreadthFirstScope scope = {}) {
        return GetComponentsInChildrenBFS<T>(sibling.Owner(), scope);
    }
    template <class T>
    static void GetComponentsInChildrenBFS(const Component& sibling, std::vector<Ref<T>>& result,
                                           BreadthFirstScope scope = {}) {
        GetComponentsInChildrenBFS(sibling.Owner(), result, scope);
    }

private:
    static std::vector<Component*> AllBreadthFirst(const SceneObject& object, BreadthFirstScope scope);
};

/// Switches it off now, and destroys it at the end of the frame.
void Kill(SceneObject& object);
void KillChildren(const Transform& parent);

/// A copy beside the original, in the same place.
Ref<SceneObject> Duplicate(SceneObject& object);
/// An object on `layerToSkip` keeps it, but those below it do not.
void SetLayerRecursively(SceneObject& object, int layer, int layerToSkip = -1);
/// Refreshes an object in an editor; nothing while the game runs.
inline void Blink(SceneObject& /*object*/) {}

template <class T, class ObjectOrComponent>
Ref<T> GetOrAdd(ObjectOrComponent& target) {
    return SceneObjectUtil::AddComponentIfMissing<T>(target);
}

template <class T>
Ref<T> AddComponent(const Component& sibling) {
    return sibling.Owner().Add<T>();
}

/// The object itself is searched first.
template <class T>
Ref<T> GetComponentInParents(const SceneObject& object) {
    return object.GetInParents<T>();
}

}  // namespace zemlin
