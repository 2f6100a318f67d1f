/*
 * Keeps the flags that an object inherits, active and template, in step with its own switch and
 * its place in the tree. A change first runs Inherit, which settles the flags of the subtree, and
 * only then CatchUp, so that component code finds them settled. Searches walk the live lists,
 * while messages and state changes reach components through a ComponentSnapshot.
 */
#include "engine/scene/SceneObject.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/runtime/Errors.h"
#include "engine/scene/ComponentSnapshot.h"
#include "engine/scene/Guarded.h"
#include "engine/scene/Layers.h"

namespace engine {

ENGINE_REGISTER(SceneObject);

void SceneObject::Describe(TypeBuilder<SceneObject>& type) {
    type.Property("name", &SceneObject::Name, &SceneObject::SetName)
        .Property("tag", &SceneObject::Tag, &SceneObject::SetTag)
        .Property("layer", &SceneObject::Layer, &SceneObject::SetLayer)
        .Property("flags", &SceneObject::Flags, &SceneObject::SetFlags)
        .Property("active", &SceneObject::ActiveSelf, &SceneObject::SetActive);
}

// The transform goes in first, since Node() takes the front component to be one. It gets its owner
// before Siblings(), which asks a root's owner for the template flag; a new root therefore joins
// the template roots.
SceneObject::SceneObject(std::string name, Transform* parent) : _name(std::move(name)) {
    auto* node = new Transform;
    _components.push_back(node);
    node->_owner = this;
    node->_parent = parent;
    node->Siblings().push_back(node);
    node->MarkRestructured();
    Inherit();
}

std::string SceneObject::Path() const {
    const Transform* parent = Node()._parent;
    return parent ? parent->Owner().Path() + "/" + _name : _name;
}

void SceneObject::SetLayer(int layer) {
    if (LayerBit(layer) == 0) {
        throw ArgumentRangeError("There is no layer " + std::to_string(layer) + ".", "layer");
    }
    _layer = layer;
}

// The switch is kept even if nothing changes yet: below an inactive parent, SetActive(true) leaves
// _isActive false, and the object comes on later through the parent's Inherit.
void SceneObject::SetActive(bool active) {
    _activeSelf = active;
    if (Inherit()) {
        CatchUp();
    }
}

Transform& SceneObject::Node() const {
    if (_components.empty()) {
        Handle().ThrowMissing();
    }
    return static_cast<Transform&>(*_components.front());
}

SceneObject& SceneObject::AddChild(std::string name) {
    auto* child = new SceneObject(std::move(name), &Node());
    child->_layer = _layer;
    return *child;
}

Ref<Component> SceneObject::Add(const Type& type) {
    if (!type.IsA(TypeOf<Component>()) || type == TypeOf<Transform>()) {
        throw ArgumentError("A " + type.Name() + " cannot be added to an object.", "type");
    }
    const auto component = Ref<Component>::Cast(type.CreateObject());
    Attach(*component);
    return component;
}

void SceneObject::Send(std::string_view handler, Reach reach) {
    Send(handler, TypedPointer(), reach);
}

void SceneObject::Send(std::string_view handler, const TypedPointer& argument, Reach reach) {
    ComponentSnapshot(*this, reach, Inactive::Skip).ForEach([&](Component& component) {
        const NamedHandler* receiver = Type::Of(component).FindHandler(handler);
        // Asked anew for each component, since an earlier handler may have switched the owner off.
        if (receiver && component.Owner().IsActive()) {
            Guarded([&] { receiver->Call(TypedPointer::ToObject(component), argument); });
        }
    });
}

Component* SceneObject::Search(Reach reach, Inactive inactive, void* context, Visitor visit) const {
    for (Component* component : _components) {
        if (visit(context, *component)) {
            return component;
        }
    }
    if (reach == Reach::Ancestors && Node()._parent) {
        return Node()._parent->Owner().Search(reach, inactive, context, visit);
    }
    if (reach == Reach::Subtree) {
        for (const Transform* child : Node()._children) {
            const SceneObject& object = child->Owner();
            // Tests the child's own switch, not _isActive, which is false throughout a template
            // and would hide all its children. A child left out takes its subtree with it.
            const bool isCovered = object._activeSelf || inactive == Inactive::Include;
            if (Component* found = isCovered ? object.Search(reach, inactive, context, visit) : nullptr) {
                return found;
            }
        }
    }
    return nullptr;
}

void SceneObject::Attach(Component& fresh) {
    if (!IsAlive()) {
        fresh.ReleaseHold();
        Handle().ThrowMissing();
    }
    _components.push_back(&fresh);
    fresh._owner = this;
    Node().MarkRestructured();
    // Comes last, so that the component already has its owner and its place in the list.
    fresh.CatchUp();
}

bool SceneObject::Inherit() {
    const SceneObject* parent = Node()._parent ? &Node()._parent->Owner() : nullptr;
    const bool isTemplate = parent ? parent->_isTemplate : _isTemplate;
    // A child follows its parent; a root is active only if it is no template. A template root thus
    // gets false, and everything below it inherits that.
    const bool isActive = _activeSelf && !_isBeingDestroyed && (parent ? parent->_isActive : !isTemplate);
    const bool wasTemplate = std::exchange(_isTemplate, isTemplate);
    const bool wasActive = std::exchange(_isActive, isActive);
    if (isActive != wasActive || isTemplate != wasTemplate) {
        Node().MarkRestructured();
        InheritBelow();
    }
    return isActive != wasActive;
}

void SceneObject::InheritBelow() {
    for (const Transform* child : Node()._children) {
        child->Owner().Inherit();
    }
}

void SceneObject::CatchUp() {
    // Inactive objects are included, as those just switched off must learn of it too.
    ComponentSnapshot(*this, Reach::Subtree, Inactive::Include).ForEach([](Component& component) {
        // A transform has no callbacks, but it can host routines.
        if (&component != &component.Node()) {
            component.CatchUp();
        } else if (!component.Owner().IsActive()) {
            component.StopAllRoutines();
        }
    });
}

// Changed activity calls for CatchUp. An object that stayed active reports the move to its running
// components, and one that stayed inactive reports nothing.
void SceneObject::WasReparented() {
    if (Inherit()) {
        CatchUp();
    } else if (_isActive) {
        ComponentSnapshot(*this, Reach::Subtree, Inactive::Skip).ForEach([](Component& component) {
            if (component._isRunning) {
                Guarded([&] { component.WhenReparented(); });
            }
        });
    }
}

}  // namespace engine
