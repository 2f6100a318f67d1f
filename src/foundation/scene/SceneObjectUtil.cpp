#include "foundation/scene/SceneObjectUtil.h"

#include "engine/reflect/Type.h"

namespace zemlin {

Ref<Component> SceneObjectUtil::AddComponentIfMissing(SceneObject& object, const Type& type) {
    const auto existing = GetComponentsInChildrenBFS(object, type, {.searchDepth = 0});
    return existing.empty() ? object.Add(type) : existing.front();
}

void SceneObjectUtil::ResetLocal(Transform& node) {
    ResetLocalPosition(node);
    ResetLocalRotation(node);
    ResetLocalScale(node);
}

void SceneObjectUtil::UnparentAndDestroy(SceneObject& object) {
    object.Node().SetParent(nullptr);
    Destroy(object);
}

void SceneObjectUtil::SortTransformChildren(Transform& parent, const Comparison& comparison) {
    std::vector<Transform*> children = parent.Children();
    std::ranges::stable_sort(children, [&](const Transform* a, const Transform* b) { return comparison(*a, *b) < 0; });
    for (int index = 0; index < std::ssize(children); ++index) {
        children[index]->SetSiblingIndex(index);
        SortTransformChildren(*children[index], comparison);
    }
}

std::vector<Ref<Component>> SceneObjectUtil::GetComponentsInChildrenBFS(const SceneObject& object, const Type& type,
                                                                        BreadthFirstScope scope) {
    auto found = GetComponentsInChildrenBFS<Component>(object, scope);
    std::erase_if(found, [&](const Ref<Component>& component) { return !Type::Of(*component).IsA(type); });
    return found;
}

std::vector<Component*> SceneObjectUtil::AllBreadthFirst(const SceneObject& object, BreadthFirstScope scope) {
    std::vector<Component*> found = scope.includeSelf ? object.Components() : std::vector<Component*>();
    std::vector<const Transform*> level{&object.Node()};
    for (int depth = 0; depth < scope.searchDepth && !level.empty(); ++depth) {
        for (const Transform* parent : std::exchange(level, {})) {
            for (const Transform* child : parent->Children()) {
                if (scope.includeInactive || child->Owner().ActiveSelf()) {
                    level.push_back(child);
                    std::ranges::copy(child->Owner().Components(), std::back_inserter(found));
                }
            }
        }
    }
    return found;
}

void Kill(SceneObject& object) {
    object.SetActive(false);
    Destroy(object);
}

void KillChildren(const Transform& parent) {
    for (int index = parent.ChildCount() - 1; index >= 0; --index) {
        Kill(parent.Child(index).Owner());
    }
}

Ref<SceneObject> Duplicate(SceneObject& object) {
    return Instantiate(Ref<SceneObject>(object), object.Node().Parent());
}

void SetLayerRecursively(SceneObject& object, int layer, int layerToSkip) {
    if (object.Layer() != layerToSkip) {
        object.SetLayer(layer);
    }
    for (const Transform* child : object.Node().Children()) {
        SetLayerRecursively(child->Owner(), layer, layerToSkip);
    }
}

}  // namespace zemlin
