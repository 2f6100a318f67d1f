#pragma once

#include <span>
#include <string>

#include "engine/math/Geometry.h"
#include "engine/reflect/Enum.h"
#include "engine/scene/SceneObject.h"
#include "foundation/UsingEngine.h"

namespace zemlin {

ENGINE_ENUM(HierarchyPathType, Null, Root, Dynamic, DynamicManagers, Manual, ManualManagers);

/// A note for whoever inspects the scene.
class CommentComponent : public Component {
public:
    static void Describe(TypeBuilder<CommentComponent>& type);

    bool IsCommentEditableInInspector() const { return _isCommentEditableInInspector; }
    void SetIsCommentEditableInInspector(bool isEditable) { _isCommentEditableInInspector = isEditable; }

    std::string Comment;

private:
    bool _isCommentEditableInInspector = true;
};

/// Keeps the roots under "_Root" that managers and other run-time objects put themselves below.
class HierarchyUtility {
public:
    /// Made on demand; none for `Null`.
    static Ref<SceneObject> GetSceneObjectByHierarchyPathType(HierarchyPathType pathType);

    static bool _HasSceneObjectByHierarchyPathString(std::string_view path);
    /// If there is none, a new top-level object with the path's last name.
    static SceneObject& _GetSceneObjectByHierarchyPathString(std::string_view path);

    static void ReparentByHierarchyPathType(Transform& child, HierarchyPathType pathType, Keep keep);
    static void ReparentByHierarchyPathType(Transform& child, HierarchyPathType pathType, Vec3 worldPosition);
    static void Reparent(Transform& child, Ref<Transform> parent, Keep keep) { child.SetParent(parent, keep); }
    static void Reparent(Transform& child, Ref<Transform> parent, Vec3 localPosition);
    static void SetAsLastSibling(Transform& node) { node.SetSiblingIndex(-1); }

    /// Lines copies up along z, each behind the one before.
    static void InstantiatePrefabList(std::span<const Ref<SceneObject>> templates, Ref<Transform> parent,
                                      Vec3 paddingBetween);

    /// Of its collider, else of its renderer, else empty.
    static Bounds GetBounds(const SceneObject& object);
    static bool HasBounds(const SceneObject& object) { return GetBounds(object).extents != Vec3(); }

    template <class T>
    static Ref<T> _GetComponentOrAddComponent(SceneObject& object) {
        const Ref<T> existing = object.Get<T>();
        return existing ? existing : object.Add<T>();
    }
};

}  // namespace zemlin
