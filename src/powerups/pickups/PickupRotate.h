#pragma once

#include "engine/math/Vectors.h"
#include "engine/scene/Component.h"
#include "foundation/UsingEngine.h"

namespace zemlin {

/// Spins a pickup or coin visual about its upright axis when its owner calls `PhasedRotate`. The angle grows with time
/// and with the world z at which the visual came into play, so a row of visuals turns as a wave.
class PickupRotate : public Component {
public:
    static void Describe(TypeBuilder<PickupRotate>& type);

    bool WillRotate() const { return _willRotate; }

    /// Seconds of scaled time.
    void PhasedRotate(float time);
    /// Takes the phase of where the visual stands now.
    void Activate();
    void StopRotating() { _willRotate = false; }

    void PickupController_OnActivate() { Activate(); }
    void TrackObject_OnActivate() { Activate(); }
    void TrackObject_OnDeactivate() { _willRotate = false; }

private:
    void WhenCreated() override;
    void WhenDestroyed() override;

    Ref<Transform> _target;
    float _speed = 180;         ///< Degrees a second.
    float _rotatePhase = 0.9f;  ///< Degrees per world unit of z: 0.9 puts a quarter turn between visuals 100 apart.
    float _worldPosZ = 0;
    Vec3 _localEuler{0, 1, 0};  ///< Degrees. Its x and z tilt the visual; its y is the spin.
    bool _willRotate = true;
};

}  // namespace zemlin
