#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Transform.h"

namespace engine {

class TypedPointer;

/// Whether a search enters children that are switched off. The object that is asked is always searched.
enum class Inactive { Skip, Include };

/// Which objects a search or a message covers, nearest first.
enum class Reach { Self, Ancestors, Subtree };

/// A node of the scene tree, and the components attached to it. Made through `Scene` or `AddChild`.
class SceneObject final : public Object {
public:
    static void Describe(TypeBuilder<SceneObject>& type);

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    /// The names from its root down: "Track/Train/Door".
    std::string Path() const;

    const std::string& Tag() const { return _tag; }
    void SetTag(std::string tag) { _tag = std::move(tag); }
    bool HasTag(std::string_view tag) const { return _tag == tag; }

    /// 0 to 31; see Layers.h.
    int Layer() const { return _layer; }
    void SetLayer(int layer);

    /// Bits for the game's own bookkeeping. The engine only copies them.
    int Flags() const { return _flags; }
    void SetFlags(int flags) { _flags = flags; }

    /// Its own switch.
    bool ActiveSelf() const { return _activeSelf; }
    void SetActive(bool active);
    /// Whether it and everything above it are switched on, in the scene.
    bool IsActive() const { return _isActive; }
    /// A template, or a part of one: it can be called, changed and copied, but gets no callbacks.
    bool IsTemplate() const { return _isTemplate; }

    Transform& Node() const;
    /// An empty object at this one's origin, on its layer.
    SceneObject& AddChild(std::string name);

    /// On an active object, it is created and enabled before this returns.
    template <std::derived_from<Component> T, class... Args>
    Ref<T> Add(Args&&... args) {
        const Ref<T> component = new T(std::forward<Args>(args)...);
        Attach(*component);
        return component;
    }
    Ref<Component> Add(const Type& type);

    /// The transform comes first.
    const std::vector<Component*>& Components() const { return _components; }

    // `T` is a component type, a base class or an interface. Subtrees are searched depth first, self first.
    template <class T>
    Ref<T> Get() const {
        return Ref<T>::Cast(First(&IsA<T>, Reach::Self, Inactive::Include));
    }
    template <class T>
    Ref<T> GetInChildren(Inactive inactive = Inactive::Skip) const {
        return Ref<T>::Cast(First(&IsA<T>, Reach::Subtree, inactive));
    }
    template <class T>
    Ref<T> GetInParents() const {
        return Ref<T>::Cast(First(&IsA<T>, Reach::Ancestors, Inactive::Include));
    }
    template <class T>
    std::vector<Ref<T>> GetAll(Reach reach = Reach::Self, Inactive inactive = Inactive::Skip) const {
        std::vector<Ref<T>> found;
        Search(reach, inactive, &found, &Collect<T>);
        return found;
    }
    /// The same, into a list that keeps its room from one call to the next, for a search made every frame.
    template <class T>
    void GetAll(std::vector<Ref<T>>& found, Reach reach = Reach::Self, Inactive inactive = Inactive::Skip) const {
        found.clear();
        Search(reach, inactive, &found, &Collect<T>);
    }

    /// Calls the handler of that name on every component of the active objects in reach, enabled or not. Nobody need
    /// have one. The argument is a `TypedPointer::To(value)`.
    void Send(std::string_view handler, Reach reach = Reach::Self);
    void Send(std::string_view handler, const TypedPointer& argument, Reach reach = Reach::Self);

private:
    friend class ComponentSnapshot;
    friend class Scene;
    friend class Transform;
    friend class World;

    /// Answers true to end the search at that component.
    using Visitor = bool (*)(void* context, Component& component);

    template <class T>
    static bool IsA(void*, Component& component) {
        return dynamic_cast<T*>(&component) != nullptr;
    }

    template <class T>
    static bool Collect(void* found, Component& component) {
        if (const auto match = Ref<T>::Cast(&component)) {
            static_cast<std::vector<Ref<T>>*>(found)->push_back(match);
        }
        return false;
    }

    SceneObject(std::string name, Transform* parent);

    Component* First(Visitor test, Reach reach, Inactive inactive) const {
        return Search(reach, inactive, nullptr, test);
    }
    Component* Search(Reach reach, Inactive inactive, void* context, Visitor visit) const;
    void Attach(Component& fresh);
    /// Brings the subtree's flags in line with its place and its switches. Answers whether `IsActive` changed.
    bool Inherit();
    void InheritBelow();
    void CatchUp();
    void WasReparented();

    std::string _name;
    std::string _tag;
    int _layer = 0;
    int _flags = 0;
    bool _activeSelf = true;
    bool _isActive = false;
    bool _isTemplate = true;
    bool _isBeingDestroyed = false;
    std::vector<Component*> _components;
};

}  // namespace engine
