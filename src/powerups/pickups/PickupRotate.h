#pragma once

#include "engine/math/Vectors.h"
#include "engine/scene/Component.h"
#include "foundation/UsingEngine.h"

namespace zemlin {

class TrackObject;

/// Spins a pickup's or a coin's visual about its upright axis when its owner asks, each frame. The angle follows the
/// time and the world z at which the visual came into play, so a row turns at one speed as a wave.
class PickupRotate : public Component {
public:
    static void Describe(TypeBuilder<PickupRotate>& type);

    void PhasedRotate(float time);
    void Activate();
    void StopRotating() { _willRotate = false; }
    void PickupController_OnActivate() { Activate(); }

    bool WillRotate() const { return _willRotate; }

private:
    void WhenCreated() override;
    void WhenDestroyed() override;

    void TrackObject_OnActivate() { Activate(); }
    void TrackObject_OnDeactivate() { _willRotate = false; }

    Ref<Transform> _target;
    float _speed = 180;         ///< Degrees a second.
    float _rotatePhase = 0.9f;  ///< Degrees for each unit of z between two visuals.
    float _worldPosZ = 0;
    Vec3 _localEuler{0, 1, 0};  ///< Degrees. Its x and z tilt the visual; y is the spin.
    bool _willRotate = true;
    Ref<TrackObject> _trackObject;
};

}  // namespace zemlin
