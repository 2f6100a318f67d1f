#pragma once

#include "engine/scene/Component.h"
#include "foundation/UsingEngine.h"

namespace zemlin {

/// The game camera's own objects: the sky plane, the revive effect and the speed stripes.
// TODO(run): activating them and capping the sky's render queue
class MainCamera : public Component {
public:
    static void Describe(TypeBuilder<MainCamera>& type);

    Ref<Transform> SkyPlane() const { return _skyPlaneTransform; }

private:
    Ref<Transform> _skyPlaneTransform;
};

}  // namespace zemlin
