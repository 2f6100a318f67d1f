/*
 * Replaces the node's x and y scale with iPadSize at start when the device is an iPad, keeping z;
 * other devices keep the scale they came with.
 */
#include "ui/helpers/fitting/UIScale.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/Transform.h"
#include "net/device/DeviceInfo.h"

namespace zemlin {

ENGINE_REGISTER(UIScale);

void UIScale::Describe(TypeBuilder<UIScale>& type) {
    type.Base<Component>().Field("iPadSize", &UIScale::iPadSize);
}

void UIScale::WhenStarted() {
    if (DeviceInfo::Instance().formFactor != DeviceInfo::FormFactor::iPad) {
        return;
    }
    const Vec3 scale = Node().LocalScale();
    Node().SetLocalScale({iPadSize.x, iPadSize.y, scale.z});
}

}  // namespace zemlin
