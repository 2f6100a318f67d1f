/*
 * Fits the owner's widget to its descendants by gathering the corners of their widgets into one
 * box.
 */
#include "ui/helpers/fitting/WidgetSizer.h"

#include <algorithm>

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/widgets/Widget.h"

namespace zemlin {

ENGINE_REGISTER(WidgetSizer);

void WidgetSizer::Describe(TypeBuilder<WidgetSizer>& type) {
    type.Base<Component>();
}

void WidgetSizer::ResizeNow() {
    const std::vector<Ref<Widget>> widgets = Owner().GetAll<Widget>(Reach::Subtree);
    const Ref<Widget> own = Owner().Get<Widget>();
    if (widgets.empty() || !own) {
        return;
    }
    Vec3 min(0), max(0);
    if (widgets.front() != own) {
        min = max = Node().PointToLocal(widgets.front()->WorldCorners()[0]);
    }
    for (const Ref<Widget>& widget : widgets) {
        // Its own corners would hold the box at the old size, so it could never shrink.
        if (widget == own) {
            continue;
        }
        for (const Vec3& corner : widget->WorldCorners()) {
            // Corners are compared in this node's local space, so children that are scaled or
            // rotated count with the extent they have there.
            const Vec3 local = Node().PointToLocal(corner);
            min = glm::min(min, local);
            max = glm::max(max, local);
        }
    }
    // Only the size is set, with fractions cut off: a box 120.7 wide gives 120.
    own->SetSize(static_cast<int>(max.x - min.x), static_cast<int>(max.y - min.y));
}

}  // namespace zemlin
