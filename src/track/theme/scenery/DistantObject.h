#pragma once

#include "engine/math/Vectors.h"
#include "engine/scene/Component.h"
#include "foundation/UsingEngine.h"

namespace zemlin {

/// Large scenery far to the side. It keeps its true far position and is drawn nearer the camera and smaller by the
/// same factor, so that it looks the same but never passes the camera's far plane.
class DistantObject : public Component {
public:
    static void Describe(TypeBuilder<DistantObject>& type);

    static constexpr int BaseRenderQueueOffset = 10;

    /// `factor` is how much farther than drawn the object truly is; 1 or more.
    void Initialize(Vec3 trueGamePosition, Vec3 cameraGamePosition, float factor);
    void UpdateDistantObject(Vec3 cameraGamePosition);

    Vec3 TrueSpawnPosition() const { return _trueSpawnPosition; }
    /// The drawn position where the camera stands, in game coordinates.
    Vec3 DrawnGamePosition(Vec3 cameraGamePosition) const;

private:
    void WhenEnabled() override;
    void WhenDisabled() override;

    Vec3 _trueSpawnPosition{0};
    float _projectionFactor = 0;  ///< The drawn share of the distance from the camera; 0 draws at the true position.
};

}  // namespace zemlin
