#pragma once

#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/SceneObject.h"

namespace engine {

/// The one tree of live objects. Scenes are only ever loaded into it, never swapped, so everything survives a load.
/// Main thread only.
class Scene {
public:
    /// Raised with a scene's name, after its objects have been created and enabled.
    static Event<const std::string&> OnLoaded;
    /// Raised with a scene's name once all its objects are in the tree and none of their callbacks has run: what a
    /// handler changes in them is what they start with, as if the scene's file had said it.
    static Event<const std::string&> OnBuilt;

    static SceneObject& Create(std::string name);

    /// An inert root, to build a tree under without any callback running.
    static SceneObject& CreateTemplate(std::string name);
    /// Brings such trees to life as the named scene. All of them can be found before the first callback runs.
    static void Open(const std::string& name, std::span<const Ref<SceneObject>> roots);

    static const std::vector<Transform*>& Roots();

    /// The oldest active object of that name, or at the end of that path. A leading "/" starts at the roots.
    static Ref<SceneObject> Find(std::string_view path);

    /// Among the components of active objects, enabled or not, in tree order.
    template <class T>
    static Ref<T> FindFirst() {
        return Ref<T>::Cast(Search(Inactive::Skip, nullptr, &SceneObject::IsA<T>));
    }
    template <class T>
    static std::vector<Ref<T>> FindAll(Inactive inactive = Inactive::Skip) {
        std::vector<Ref<T>> found;
        Search(inactive, &found, &SceneObject::Collect<T>);
        return found;
    }
    /// Among the components of active objects that have one of those tags, in tree order, into a list that keeps its
    /// room from one call to the next: for a search made every frame, which then looks at the type of only those
    /// objects' components.
    template <class T>
    static void FindAllTagged(std::vector<Ref<T>>& found, std::initializer_list<std::string_view> tags) {
        found.clear();
        Tagged<T> search{found, tags};
        Search(Inactive::Skip, &search, &CollectTagged<T>);
    }

    /// Live scene objects, without templates.
    static int ObjectCount();

private:
    template <class T>
    struct Tagged {
        std::vector<Ref<T>>& found;
        std::initializer_list<std::string_view> tags;
    };

    template <class T>
    static bool CollectTagged(void* context, Component& component) {
        auto& search = *static_cast<Tagged<T>*>(context);
        if (IsTagged(component, search.tags)) {
            SceneObject::Collect<T>(&search.found, component);
        }
        return false;
    }
    static bool IsTagged(const Component& component, std::initializer_list<std::string_view> tags);

    static Component* Search(Inactive inactive, void* context, SceneObject::Visitor visit);
};

/// Where a copy goes. By default it is a root with the original's local placement.
struct Placement {
    Ref<Transform> parent;
    const Vec3* position = nullptr;  ///< In the world.
    const Quat* rotation = nullptr;
};

Object& InstantiateObject(const Object& original, const Placement& placement);

/// Copies an asset, or a template or live object with everything below it; given a component, copies its object and
/// answers its counterpart. Described fields are copied, and references within the tree lead to their counterparts.
/// The copy keeps the name, and is in place before its first callback.
template <class T>
Ref<T> Instantiate(const Ref<T>& original, Ref<Transform> parent = nullptr) {
    return Ref<T>::Cast(&InstantiateObject(*original, {parent}));
}

template <class T>
Ref<T> Instantiate(const Ref<T>& original, Vec3 position, Quat rotation, Ref<Transform> parent = nullptr) {
    return Ref<T>::Cast(&InstantiateObject(*original, {parent, &position, &rotation}));
}

/// Destroys a scene object, a component or an asset at the end of the frame, or of the one in which the delay (in
/// scaled seconds) runs out. Harmless on what is null or destroyed already.
void Destroy(Ref<Object> object, float delay = 0);
void DestroyNow(Ref<Object> object);

}  // namespace engine
