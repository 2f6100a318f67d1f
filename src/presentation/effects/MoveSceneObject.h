#pragma once

#include "engine/math/Vectors.h"
#include "engine/scene/Component.h"
#include "foundation/UsingEngine.h"

namespace zemlin {

/// Moves scenery along a direction at the follow camera's speed.
// TODO(presentation): moving each frame with the camera's speed
class MoveSceneObject : public Component {
public:
    static void Describe(TypeBuilder<MoveSceneObject>& type);

    /// Places the object and starts its movement from there.
    void UpdatePosition(Vec3 localPosition);

    float SpeedMultiplier() const { return _speedMultiplier; }
    void SetSpeedMultiplier(float multiplier) { _speedMultiplier = multiplier; }

private:
    float _speedMultiplier = 1;
    Vec3 _startLocal{0};
};

}  // namespace zemlin
