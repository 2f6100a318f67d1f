#pragma once

#include <array>

#include "engine/scene/Component.h"
#include "foundation/UsingEngine.h"

namespace engine {
class Camera;
}

namespace zemlin {

/// Per-layer draw distances of the game camera.
class CameraCulling : public Component {
public:
    static void Describe(TypeBuilder<CameraCulling>& type);

    static constexpr int LayerCount = 32;

    /// World units; how far the camera draws the see-through effects.
    void SetTransparentFXCullingDistance(float distance);

    const std::array<float, LayerCount>& Distances() const { return _distances; }

private:
    Ref<Camera> _camera;
    std::array<float, LayerCount> _distances{};  ///< 0 draws a layer as far as the far plane.
};

}  // namespace zemlin
