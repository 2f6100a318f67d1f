#pragma once

#include "engine/scene/Component.h"
#include "foundation/UsingEngine.h"

namespace engine {
class Camera;
}

namespace zemlin {

/// Owns what hangs under the game camera: the sky plane, the revive effect and the speed stripes.
class MainCamera : public Component {
public:
    static void Describe(TypeBuilder<MainCamera>& type);

    Ref<Transform> SkyPlane() const { return _skyPlaneTransform; }
    Ref<Transform> ReviveEffectTransform() const { return _reviveEffectTransform; }

private:
    void WhenCreated() override;

    Ref<Transform> _skyPlaneTransform;
    Ref<Transform> _reviveEffectTransform;
    Ref<Transform> _speedStripesTransform;
    Ref<engine::Camera> _camera;
};

}  // namespace zemlin
