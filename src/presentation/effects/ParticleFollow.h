#pragma once

#include "engine/math/Vectors.h"
#include "engine/scene/Component.h"
#include "foundation/UsingEngine.h"

namespace zemlin {

/// Makes a particle effect trail its target: it keeps the target's height and z, follows it sideways on a damped
/// spring, and swings its heading after the target's with a little sway.
class ParticleFollow : public Component {
public:
    static void Describe(TypeBuilder<ParticleFollow>& type);

    Ref<Transform> Target;
    float TweenTime = 0.1f;  ///< Seconds for the sideways spring.
    float SineOffset = 0;
    float SineSpeed = 1;  ///< Radians a second of the sway.
    float RotationTweenTime = 0.1f;

private:
    static constexpr float SWAY_DEGREES = 5.5f;

    void WhenCreated() override;
    void WhenEnabled() override;
    void WhenDisabled() override;
    void LateInFrame() override;

    float tweenVelocity = 0;
    Vec3 baseRotation{0};
    float tweenRotVelocity = 0;
};

}  // namespace zemlin
