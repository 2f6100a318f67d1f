/*
 * Copies an asset on its own, and an object with its whole tree in two passes. The first pass
 * mirrors the objects and components as an inert template and records each pair; the second fills
 * the fields, using those pairs to redirect references. The finished tree is then admitted, placed
 * and awakened, in that order.
 */
#include <unordered_map>

#include "engine/reflect/Conversion.h"
#include "engine/scene/Scene.h"
#include "engine/scene/World.h"

namespace engine {

namespace {

/// An inert copy of a tree. Its objects and components are all made before any field is filled, so that a reference
/// can lead anywhere in it.
class TreeCopy : public ReferenceRemap {
public:
    explicit TreeCopy(const SceneObject& original) : _root(Scene::CreateTemplate(original.Name())) {
        try {
            Mirror(original, _root);
            for (const auto& [from, to] : _pairs) {
                CopyDescribed(TypedPointer::ToObject(*from), TypedPointer::ToObject(*to), this);
            }
        } catch (...) {
            // No destructor runs for an object whose constructor throws, so the half-built tree
            // has to be removed here.
            DestroyNow(_root);
            throw;
        }
    }

    SceneObject& Root() const { return _root; }
    Object& CounterpartOf(const Object& original) const { return *_counterparts.at(&original); }

    Object* Remap(Object& original) override {
        const auto found = _counterparts.find(&original);
        // What lies outside the tree stays shared with the original.
        return found == _counterparts.end() ? &original : found->second;
    }

private:
    void Mirror(const SceneObject& from, SceneObject& to) {
        Pair(from, to);
        for (const Component* component : from.Components()) {
            // A new object already has its transform, so the original's is paired with that one
            // and not added a second time.
            Pair(*component, component == &from.Node() ? to.Node() : *to.Add(Type::Of(*component)));
        }
        for (const Transform* child : from.Node().Children()) {
            Mirror(child->Owner(), to.AddChild(child->Name()));
        }
    }

    void Pair(const Object& from, Object& to) {
        _pairs.emplace_back(&from, &to);
        _counterparts[&from] = &to;
    }

    SceneObject& _root;
    std::vector<std::pair<const Object*, Object*>> _pairs;
    std::unordered_map<const Object*, Object*> _counterparts;
};

Asset& CopyAsset(const Asset& original) {
    auto& copy = static_cast<Asset&>(*Type::Of(original).CreateObject());
    CopyDescribed(TypedPointer::ToObject(original), TypedPointer::ToObject(copy));
    Asset::Adopt(copy);
    return copy;
}

}  // namespace

Object& InstantiateObject(const Object& original, const Placement& placement) {
    if (const auto* asset = dynamic_cast<const Asset*>(&original)) {
        return CopyAsset(*asset);
    }
    Transform* parent = placement.parent.IsNull() ? nullptr : &*placement.parent;
    const auto* component = dynamic_cast<const Component*>(&original);
    // A component stands for its whole object. Anything that is neither a component nor a scene
    // object makes this cast throw std::bad_cast.
    const TreeCopy copy(component ? component->Owner() : dynamic_cast<const SceneObject&>(original));

    SceneObject& root = copy.Root();
    // The parent comes first because the position is in the world: under an unrotated, unscaled
    // parent at x = 10, a position of x = 12 has to end up as a local 2.
    World::Admit(root, parent);
    if (placement.position) {
        root.Node().SetPosition(*placement.position);
    }
    if (placement.rotation) {
        root.Node().SetRotation(*placement.rotation);
    }
    // Last, so that the first callbacks already find the copy in its place.
    World::Awaken(root);
    return copy.CounterpartOf(original);
}

}  // namespace engine
