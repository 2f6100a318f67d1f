#pragma once

#include "engine/math/Vectors.h"
#include "engine/scene/Component.h"
#include "foundation/UsingEngine.h"

namespace zemlin {

class CharacterCamera;

/// Moves scenery along a direction at the follow camera's speed, such as clouds or a far train. A change of the
/// camera's speed by more than `MinCameraSpeedDelta` is taken up at once, from where the object stands.
class MoveSceneObject : public Component {
public:
    static void Describe(TypeBuilder<MoveSceneObject>& type);

    static constexpr float MinCameraSpeedDelta = 0.15f;  ///< World units a second.

    /// Places the object and starts its movement from there.
    void UpdatePosition(Vec3 localPosition);

    float SpeedMultiplier() const { return _speedMultiplier; }
    void SetSpeedMultiplier(float multiplier) { _speedMultiplier = multiplier; }

    Vec3 vector{0};  ///< Local units moved for each world unit that the camera goes.
    float MaxMagnitude = 1;
    float Speed = 1;  ///< The camera's speed in the last frame.
    Ref<Transform> model;

private:
    void EachFrame() override;

    Ref<CharacterCamera> characterCamera;
    float _speedMultiplier = 1;
    float _lastCameraSpeed = 0;
    Vec3 _startLocal{0};
};

}  // namespace zemlin
