/*
 * Late in each frame this places the object at its target's height and z, with x and heading eased
 * by `SmoothDamp`. The two velocities carry the easing from one frame to the next, so they are
 * cleared whenever the object is enabled or disabled, and a reused effect doesn't start with old
 * momentum.
 */
#include "presentation/effects/ParticleFollow.h"

#include <cmath>

#include "engine/math/Scalar.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"

namespace zemlin {

ENGINE_REGISTER(ParticleFollow);

void ParticleFollow::Describe(TypeBuilder<ParticleFollow>& type) {
    type.Base<Component>()
        .Field("Target", &ParticleFollow::Target)
        .Field("TweenTime", &ParticleFollow::TweenTime)
        .Field("SineOffset", &ParticleFollow::SineOffset)
        .Field("SineSpeed", &ParticleFollow::SineSpeed)
        .Field("RotationTweenTime", &ParticleFollow::RotationTweenTime);
}

void ParticleFollow::WhenCreated() {
    baseRotation = Node().LocalEuler();
    // The object switches itself off at creation, so it has to be activated from elsewhere before
    // it follows anything.
    Owner().SetActive(false);
}

void ParticleFollow::WhenEnabled() {
    tweenVelocity = 0;
    tweenRotVelocity = 0;
}

void ParticleFollow::WhenDisabled() {
    tweenVelocity = 0;
    tweenRotVelocity = 0;
}

void ParticleFollow::LateInFrame() {
    if (!Target) {
        return;
    }
    const Vec3 target = Target->Position();
    float x = SmoothDamp(Node().Position().x, target.x, tweenVelocity, TweenTime, Time::Delta());
    // A NaN kept in the velocity would spoil each later step, so both velocities restart from zero
    // and x stays where it was for this frame.
    if (std::isnan(x)) {
        tweenVelocity = 0;
        tweenRotVelocity = 0;
        x = Node().Position().x;
    }
    Node().SetPosition({x, target.y, target.z});
    // A damped step along the shortest turn toward the target's heading.
    const float toward = baseRotation.y + DeltaAngle(baseRotation.y, Target->LocalEuler().y);
    const float yaw = SmoothDamp(baseRotation.y, toward, tweenRotVelocity, RotationTweenTime, Time::Delta());
    // The sine lies between -1 and 1, so the sway turns the heading by at most 5.5 degrees either
    // way.
    const float sway = std::sin(SineOffset + Time::Scaled() * SineSpeed) * SWAY_DEGREES;
    Node().SetLocalEuler({baseRotation.x, yaw + sway, baseRotation.z});
}

}  // namespace zemlin
