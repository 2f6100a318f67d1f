/*
 * Wraps one copy of a cell template and remembers its size and parenting, so that a pooled cell
 * can be bound again without redoing either. A list fills in the coordinates first, and the object
 * moves only on SetPosition.
 */
#include "ui/lists/Container.h"

#include "engine/runtime/text/Format.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/widgets/Widgets.h"

namespace zemlin::TScrollView {

namespace {

std::string TextOf(Vec3 v) {
    return Format("({0}, {1}, {2})", v.x, v.y, v.z);
}

}  // namespace

Container::Container(const Ref<SceneObject>& prefab) : prefabInstance(Instantiate(prefab)) {}

Transform& Container::modelTransform() const {
    return prefabInstance->Node();
}

// Returns at once for a cell measured before, so a rebound cell keeps its first size unless the
// caller lowers isMeasured. Bounds are taken in the cell's own space, wherever it stands.
void Container::Measure(bool includeInactive) {
    if (isMeasured) {
        return;
    }
    bounds = Widgets::Measure(modelTransform(), modelTransform(), includeInactive ? Inactive::Include : Inactive::Skip);
    width = bounds.Size().x;
    height = bounds.Size().y;
    isMeasured = true;
}

void Container::SetParent(Transform& parent) {
    // The exchange raises the flag and answers whether it was already up.
    if (std::exchange(_parentSet, true)) {
        return;
    }
    Transform& node = modelTransform();
    node.SetParent(&parent);
    node.SetLocalPosition({});
    node.SetLocalRotation(Quat(1, 0, 0, 0));
    node.SetLocalScale(Vec3(1));
}

void Container::SetPosition() {
    modelTransform().SetLocalPosition({coordinates, 0});
}

std::string Container::ToString() const {
    return Format(
        "[Container - #Top: {0} #Bottom: {1}Left: {2} Right:{3} #height: {4} #width:{5} #dataIndex: {6}# "
        "modelType:{7}# Bounds:{8}# 2DCoordinates:{9}",
        top, bottom, left, right, height, width, positionIndex, modelType,
        "Center: " + TextOf(bounds.centre) + ", Extents: " + TextOf(bounds.extents),
        Format("({0}, {1})", coordinates.x, coordinates.y));
}

}  // namespace zemlin::TScrollView
