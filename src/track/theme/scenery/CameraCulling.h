#pragma once

#include <vector>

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

    const std::vector<float>& Distances() const { return _distances; }

private:
    void WhenCreated() override;
    void Apply();

    Ref<Camera> _camera;
    /// World units of view depth, one for each layer; 0 draws the layer to the far plane, and so does a layer that the
    /// authored list leaves out. A depth short of the fog's end shows as a line where the world stops.
    std::vector<float> _distances;
};

}  // namespace zemlin
