/*
 * Provides the fixed root objects of a scene, creating them when asked for, and places other
 * objects beneath them. A table gives each root its path and parent. Fetching a root and
 * reparenting under one call each other, so asking for a nested root also brings its ancestors
 * into being.
 */
#include "foundation/scene/HierarchyUtility.h"

#include <optional>

#include "engine/physics/Collider.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scene.h"
#include "storage/logging/QuexDebug.h"

namespace zemlin {

namespace {

struct SceneRoot {
    HierarchyPathType type;
    const char* path;
    HierarchyPathType parent;
    std::optional<int> siblingIndex;
    const char* note;
};

constexpr const char* DYNAMIC_NOTE = "Created on demand. Holds managers and other dynamic instances. Do not remove.";
constexpr const char* MANUAL_NOTE = "Created on demand. Holds children placed by hand. Do not remove.";

using enum HierarchyPathType;

// Each parent must be another row or Null, which has no row and so ends the climb. A sibling index
// of nullopt leaves the order among siblings alone.
constexpr SceneRoot ROOTS[] = {
    {Root, "_Root", Null, 0, "Created on demand."},
    {Dynamic, "_Root/Dynamic", Root, 0, DYNAMIC_NOTE},
    {DynamicManagers, "_Root/Dynamic/Managers", Dynamic, std::nullopt, DYNAMIC_NOTE},
    {Manual, "_Root/Manual", Root, 1, MANUAL_NOTE},
    {ManualManagers, "_Root/Manual/Managers", Manual, std::nullopt, MANUAL_NOTE},
};

}  // namespace

ENGINE_REGISTER(CommentComponent);

void CommentComponent::Describe(TypeBuilder<CommentComponent>& type) {
    type.Base<Component>()
        .Field("Comment", &CommentComponent::Comment)
        .Field("_isCommentEditableInInspector", &CommentComponent::_isCommentEditableInInspector);
}

// Existing roots are also put back under their parent and given their note again, so changes made
// to these by hand do not last. For DynamicManagers the calls climb through Dynamic and Root to
// Null.
Ref<SceneObject> HierarchyUtility::GetSceneObjectByHierarchyPathType(HierarchyPathType pathType) {
    const SceneRoot* root = std::ranges::find(ROOTS, pathType, &SceneRoot::type);
    if (root == std::end(ROOTS)) {
        return nullptr;
    }
    SceneObject& object = _GetSceneObjectByHierarchyPathString(root->path);
    ReparentByHierarchyPathType(object.Node(), root->parent, Keep::WorldPlacement);
    if (root->siblingIndex) {
        object.Node().SetSiblingIndex(*root->siblingIndex);
    }
    const auto comment = _GetComponentOrAddComponent<CommentComponent>(object);
    comment->Comment = root->note;
    comment->SetIsCommentEditableInInspector(false);
    return object;
}

bool HierarchyUtility::_HasSceneObjectByHierarchyPathString(std::string_view path) {
    return static_cast<bool>(Scene::Find(path));
}

SceneObject& HierarchyUtility::_GetSceneObjectByHierarchyPathString(std::string_view path) {
    const Ref<SceneObject> existing = Scene::Find(path);
    // A new object is named after the last part of the path: "_Root/Manual" gives "Manual".
    // Without a slash, rfind gives npos, which plus 1 wraps to 0 and keeps the whole name. The
    // caller attaches it to its parent.
    return existing ? *existing : Scene::Create(std::string(path.substr(path.rfind('/') + 1)));
}

void HierarchyUtility::ReparentByHierarchyPathType(Transform& child, HierarchyPathType pathType, Keep keep) {
    const Ref<SceneObject> root = GetSceneObjectByHierarchyPathType(pathType);
    // A path type without a row, such as Null, detaches the child from its parent.
    child.SetParent(root ? &root->Node() : nullptr, keep);
}

void HierarchyUtility::ReparentByHierarchyPathType(Transform& child, HierarchyPathType pathType, Vec3 worldPosition) {
    ReparentByHierarchyPathType(child, pathType, Keep::LocalPlacement);
    // The position is set after the parent, because changing the parent with the local placement
    // kept can move the child in the world.
    child.SetPosition(worldPosition);
}

void HierarchyUtility::Reparent(Transform& child, Ref<Transform> parent, Vec3 localPosition) {
    child.SetParent(parent);
    child.SetLocalPosition(localPosition);
}

// The first copy stays where Instantiate puts it, and each later one is placed relative to the
// copy before it.
void HierarchyUtility::InstantiatePrefabList(std::span<const Ref<SceneObject>> templates, Ref<Transform> parent,
                                             Vec3 paddingBetween) {
    Ref<SceneObject> previous;
    for (const Ref<SceneObject>& original : templates) {
        const Ref<SceneObject> copy = Instantiate(original, parent);
        if (previous) {
            if (!HasBounds(*previous)) {
                QuexDebug::LogError("InstantiatePrefabList Can't find bounds. Fix.");
            }
            // With the previous copy at 0, a depth of 4 and a padding of 1 along the forward axis,
            // the next lands at 5.
            copy->Node().SetPosition(previous->Node().Position() + paddingBetween +
                                     axis::FORWARD * GetBounds(*previous).Size().z);
        }
        previous = copy;
    }
}

// A collider takes precedence over a renderer, and an object with neither gives default bounds.
Bounds HierarchyUtility::GetBounds(const SceneObject& object) {
    if (const auto collider = object.Get<Collider>()) {
        return collider->WorldBounds();
    }
    const auto renderer = object.Get<Renderer>();
    return renderer ? renderer->WorldBounds() : Bounds();
}

}  // namespace zemlin
