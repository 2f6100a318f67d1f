#pragma once

#include "foundation/scene/SceneObjectUtil.h"
#include "foundation/text/StringUtility.h"

namespace zemlin {

class TransformUtility {
public:
    /// Depth first, the transform itself included.
    static Ref<Transform> FindChild(Transform& node, std::string_view pattern, MatchType matchType = MatchType::Is,
                                    bool ignoreCase = true);
    static void AddAndResetChild(Transform& parent, Transform& child);
    /// At every level.
    static int CountAllChildren(const Transform& parent);
    static void SetLayerRecursively(const Transform& node, int layer) {
        zemlin::SetLayerRecursively(node.Owner(), layer);
    }

    /// The child's own object is not searched.
    template <class T>
    static Ref<T> GetComponentInParents(const Transform& child) {
        return child.Parent() ? child.Parent()->Owner().GetInParents<T>() : nullptr;
    }
};

inline void Reset(Transform& node) {
    SceneObjectUtil::ResetLocal(node);
}

void SetLocalScaleX(Transform& node, float value);
void SetLocalScaleY(Transform& node, float value);
void SetLocalScaleZ(Transform& node, float value);
void SetLocalPosX(Transform& node, float value);
void SetLocalPosY(Transform& node, float value);
void SetLocalPosZ(Transform& node, float value);
void OffsetLocalPosX(Transform& node, float value);
void OffsetLocalPosY(Transform& node, float value);
void OffsetLocalPosZ(Transform& node, float value);
void SetPosX(Transform& node, float value);
void SetPosY(Transform& node, float value);
void SetPosZ(Transform& node, float value);

/// 0 for a direct child of `relativeTo`, which is an ancestor, or none to count from the root.
int GetHierarchyDepth(const Transform& node, Ref<Transform> relativeTo = nullptr);

}  // namespace zemlin
