#include "foundation/scene/TransformUtility.h"

namespace zemlin {

namespace {

enum Axis { X, Y, Z };

Vec3 WithAxis(Vec3 vector, Axis axis, float value) {
    vector[axis] = value;
    return vector;
}

}  // namespace

Ref<Transform> TransformUtility::FindChild(Transform& node, std::string_view pattern, MatchType matchType,
                                           bool ignoreCase) {
    if (StringUtility::Match(node.Name(), pattern, matchType, ignoreCase)) {
        return node;
    }
    for (Transform* child : node.Children()) {
        if (const Ref<Transform> found = FindChild(*child, pattern, matchType, ignoreCase)) {
            return found;
        }
    }
    return nullptr;
}

void TransformUtility::AddAndResetChild(Transform& parent, Transform& child) {
    child.SetParent(parent);
    Reset(child);
}

int TransformUtility::CountAllChildren(const Transform& parent) {
    int count = parent.ChildCount();
    for (const Transform* child : parent.Children()) {
        count += CountAllChildren(*child);
    }
    return count;
}

void SetLocalScaleX(Transform& node, float value) {
    node.SetLocalScale(WithAxis(node.LocalScale(), X, value));
}

void SetLocalScaleY(Transform& node, float value) {
    node.SetLocalScale(WithAxis(node.LocalScale(), Y, value));
}

void SetLocalScaleZ(Transform& node, float value) {
    node.SetLocalScale(WithAxis(node.LocalScale(), Z, value));
}

void SetLocalPosX(Transform& node, float value) {
    node.SetLocalPosition(WithAxis(node.LocalPosition(), X, value));
}

void SetLocalPosY(Transform& node, float value) {
    node.SetLocalPosition(WithAxis(node.LocalPosition(), Y, value));
}

void SetLocalPosZ(Transform& node, float value) {
    node.SetLocalPosition(WithAxis(node.LocalPosition(), Z, value));
}

void OffsetLocalPosX(Transform& node, float value) {
    SetLocalPosX(node, node.LocalPosition().x + value);
}

void OffsetLocalPosY(Transform& node, float value) {
    SetLocalPosY(node, node.LocalPosition().y + value);
}

void OffsetLocalPosZ(Transform& node, float value) {
    SetLocalPosZ(node, node.LocalPosition().z + value);
}

void SetPosX(Transform& node, float value) {
    node.SetPosition(WithAxis(node.Position(), X, value));
}

void SetPosY(Transform& node, float value) {
    node.SetPosition(WithAxis(node.Position(), Y, value));
}

void SetPosZ(Transform& node, float value) {
    node.SetPosition(WithAxis(node.Position(), Z, value));
}

int GetHierarchyDepth(const Transform& node, Ref<Transform> relativeTo) {
    return node.Parent() == relativeTo ? 0 : 1 + GetHierarchyDepth(*node.Parent(), relativeTo);
}

}  // namespace zemlin
