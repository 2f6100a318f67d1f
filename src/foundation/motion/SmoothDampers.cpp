/*
 * Moves values towards their targets frame by frame, with the velocity carried over between calls.
 * The three `Update` methods pass their numbers to `Follow`, the vector types axis by axis.
 * `Update` therefore has to run once a frame, and the stored velocity should be left to it.
 */
#include "foundation/motion/SmoothDampers.h"

#include "engine/math/Scalar.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/runtime/text/Format.h"
#include "engine/scene/Time.h"

namespace zemlin {

namespace {

void Follow(float& value, float target, float& velocity, float smoothTime) {
    // Works on a copy, so that a rejected step leaves the velocity as untouched as the value. Once
    // stored, a value that is not a number would spoil every later step.
    float nextVelocity = velocity;
    const float next = SmoothDamp(value, target, nextVelocity, smoothTime, Time::Delta());
    if (!std::isnan(next)) {
        value = next;
        velocity = nextVelocity;
    }
}

}  // namespace

// The current speed is not among the described fields.
void SmoothDampFloat::Describe(TypeBuilder<SmoothDampFloat>& type) {
    type.Field("Target", &SmoothDampFloat::Target)
        .Field("SmoothTime", &SmoothDampFloat::SmoothTime)
        .Field("Value", &SmoothDampFloat::Value);
}

void SmoothDampFloat::Update() {
    Follow(Value, Target, valueSpeed, SmoothTime);
}

std::string SmoothDampFloat::ToString() const {
    return Format("[SmoothDampFloat: t={0}, v={1}, time={2}]", Target, Value, SmoothTime);
}

void SmoothDampVector3::Update() {
    // The axes are independent: a step rejected on one does not hold up the others.
    for (int axis = 0; axis < 3; ++axis) {
        Follow(Value[axis], Target[axis], Velocity[axis], SmoothTime);
    }
}

std::string SmoothDampVector3::ToString() const {
    return Format("[SmoothDampVector3: t={0}, v={1}, time={2}, v={3}]", Target, Value, SmoothTime, Velocity);
}

void SmoothDampVector3B::Update() {
    for (int axis = 0; axis < 3; ++axis) {
        if (SmoothTime[axis] == 0) {
            // Leaves the axis's velocity as it was.
            Value[axis] = Target[axis];
        } else {
            Follow(Value[axis], Target[axis], Velocity[axis], SmoothTime[axis]);
        }
    }
}

std::string SmoothDampVector3B::ToString() const {
    return Format("[SmoothDamp: t={0}, v={1}, time={2}, v={3}]", Target, Value, SmoothTime, Velocity);
}

}  // namespace zemlin
