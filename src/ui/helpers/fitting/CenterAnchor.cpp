/*
 * Moves the node to half the height of the widget root above it, once, and only if useY is set.
 */
#include "ui/helpers/fitting/CenterAnchor.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/Transform.h"
#include "engine/widgets/WidgetRoot.h"

namespace zemlin {

ENGINE_REGISTER(CenterAnchor);

void CenterAnchor::Describe(TypeBuilder<CenterAnchor>& type) {
    type.Base<Component>().Field("hasInited", &CenterAnchor::hasInited).Field("useY", &CenterAnchor::useY);
}

void CenterAnchor::WhenStarted() {
    if (hasInited) {
        return;
    }
    const Ref<WidgetRoot> root = WidgetRoot::Above(Node());
    if (useY && root) {
        const Vec3 position = Node().LocalPosition();
        // A root 960 units high gives a y of 480.
        Node().SetLocalPosition({position.x, static_cast<float>(root->Height()) / 2, position.z});
    }
    // Set even when nothing moved; content can also set it beforehand to keep its own position.
    hasInited = true;
}

}  // namespace zemlin
