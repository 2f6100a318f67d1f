/*
 * Places the object on a point of the container's or the screen's rectangle, expressed in its
 * parent's space because that is what a local position uses. Without a parent it does nothing.
 * Enabling places it at once, and the late step repeats this once, or every frame if it follows.
 */
#include "engine/widgets/layout/SideAnchor.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/widgets/AnchoredRect.h"
#include "engine/widgets/WidgetRoot.h"
#include "engine/widgets/Widgets.h"

namespace engine {

namespace {

Rect RectIn(const Transform& container, const Transform& space) {
    if (const AnchoredRect* rect = AnchoredRect::On(container)) {
        return rect->LocalRect().Transformed(Widgets::SpaceChange(container, space));
    }
    const Bounds bounds = Widgets::Measure(container, space);
    return Rect::Between(bounds.Min(), bounds.Max());
}

}  // namespace

ENGINE_REGISTER(SideAnchor);

void SideAnchor::Describe(TypeBuilder<SideAnchor>& type) {
    type.Base<Component>()
        .Mark(RunLast())
        .Field("side", &SideAnchor::side)
        .Field("container", &SideAnchor::container)
        .Field("offset", &SideAnchor::offset)
        .Field("follows", &SideAnchor::follows);
}

void SideAnchor::Reposition() {
    if (const Ref<Transform> parent = Node().Parent()) {
        const Rect rect = container ? RectIn(*container, *parent) : WidgetRoot::ScreenIn(*parent);
        Node().SetLocalPosition(Vec3(PointOf(rect, side) + offset, Node().LocalPosition().z));
    }
}

void SideAnchor::WhenEnabled() {
    _isFresh = true;
    Reposition();
}

void SideAnchor::LateInFrame() {
    // The exchange comes first so that the flag is cleared even while following. Otherwise,
    // switching follows off later would still cause one more move.
    if (std::exchange(_isFresh, false) || follows) {
        Reposition();
    }
}

}  // namespace engine
