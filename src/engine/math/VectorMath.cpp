/*
 * Builds directions, rotations and matrices on top of GLM. Nearly everything passes through
 * `Normalized`, which answers zero for a vector without a direction; callers test for that zero
 * and fall back to another axis or to no rotation. Rotations are taken to be unit quaternions.
 */
#include "engine/math/VectorMath.h"

#include <glm/gtc/quaternion.hpp>

namespace engine {

namespace {

constexpr float SHORTEST_DIRECTION = 1e-5f;

Vec3 AnyPerpendicular(Vec3 direction) {
    // The cross product vanishes when the direction is parallel to up, and then right is
    // perpendicular to it.
    const Vec3 across = Normalized(glm::cross(axis::UP, direction));
    return across == Vec3() ? axis::RIGHT : across;
}

}  // namespace

Vec3 Normalized(Vec3 vector) {
    const float length = glm::length(vector);
    return length > SHORTEST_DIRECTION ? vector / length : Vec3();
}

Vec2 Normalized(Vec2 vector) {
    return Vec2(Normalized(Vec3(vector, 0)));
}

Vec3 ClampLength(Vec3 vector, float maxLength) {
    const float length = glm::length(vector);
    return length > maxLength && length > 0 ? vector * (maxLength / length) : vector;
}

Vec3 MoveTowards(Vec3 current, Vec3 target, float maxStep) {
    return glm::distance(current, target) <= maxStep ? target : current + Normalized(target - current) * maxStep;
}

Vec3 SmoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smoothTime, float deltaTime, float maxSpeed) {
    if (deltaTime <= 0) {
        return current;
    }
    constexpr float SHORTEST_TIME = 1e-4f;
    // Keeps the division below from dividing by zero.
    smoothTime = std::max(smoothTime, SHORTEST_TIME);
    const float stiffness = 2 / smoothTime;
    const float decay = std::exp(-stiffness * deltaTime);
    // Limiting the distance to the target limits the speed. The spring then heads for `current -
    // offset`, a nearer point on the same line.
    const Vec3 offset = ClampLength(current - target, maxSpeed * smoothTime);
    const Vec3 drift = (velocity + stiffness * offset) * deltaTime;
    const Vec3 next = current - offset + (offset + drift) * decay;
    // Positive when the step has gone past the target. It then stops there, with no velocity left
    // to carry it on.
    if (glm::dot(target - current, next - target) > 0) {
        velocity = Vec3();
        return target;
    }
    velocity = (velocity - stiffness * drift) * decay;
    return next;
}

float AngleBetween(Vec3 a, Vec3 b) {
    // Unlike an arc cosine, this needs no unit vectors and stays accurate near 0 and 180 degrees.
    return std::atan2(glm::length(glm::cross(a, b)), glm::dot(a, b)) * DEGREES_PER_RADIAN;
}

Quat FromEuler(Vec3 degrees) {
    // The rightmost factor turns first. `ToEuler` takes apart this very order, so the two have to
    // change together.
    return AroundAxis(degrees.y, axis::UP) * AroundAxis(degrees.x, axis::RIGHT) * AroundAxis(degrees.z, axis::FORWARD);
}

Vec3 ToEuler(Quat rotation) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    const float level = std::hypot(axes[2].x, axes[2].z);
    // With the order of `FromEuler`, the z column is (sin y cos x, -sin x, cos y cos x). `level`
    // is cos x without its sign, which keeps the pitch between -90 and 90 before the wrap below.
    Vec3 angles(std::atan2(-axes[2].y, level), std::atan2(axes[2].x, axes[2].z), std::atan2(axes[0].y, axes[1].y));
    if (level < SHORTEST_DIRECTION) {  // Straight up or down, yaw and roll are one and the same turn.
        // With roll set to 0, the x column is (cos y, 0, -sin y).
        angles.y = std::atan2(-axes[0].z, axes[0].x);
        angles.z = 0;
    }
    constexpr float NOISE = 1e-4f;  // Rounding must not make a zero angle read as 360.
    for (int index = 0; index < 3; ++index) {
        const float degrees = angles[index] * DEGREES_PER_RADIAN;
        // -30 becomes 330, while -0.00005 becomes 0.
        angles[index] = degrees < -NOISE ? degrees + 360 : std::max(0.0f, degrees);
    }
    return angles;
}

Quat AroundAxis(float degrees, Vec3 direction) {
    const Vec3 unit = Normalized(direction);
    return unit == Vec3() ? Quat() : glm::angleAxis(degrees * RADIANS_PER_DEGREE, unit);
}

Quat LookAlong(Vec3 forward, Vec3 up) {
    forward = Normalized(forward);
    if (forward == Vec3()) {
        return {};
    }
    Vec3 right = Normalized(glm::cross(up, forward));
    // `up` is zero or runs along `forward`, so some other sideways direction has to do.
    if (right == Vec3()) {
        right = AnyPerpendicular(forward);
    }
    return glm::quat_cast(glm::mat3(right, glm::cross(forward, right), forward));
}

Quat TurnBetween(Vec3 from, Vec3 to) {
    const Vec3 pivot = Normalized(glm::cross(Normalized(from), Normalized(to)));
    // Opposite directions have no cross product, but half a turn about any perpendicular joins
    // them. For equal ones the angle is 0 and the pivot does not matter.
    return AroundAxis(AngleBetween(from, to), pivot == Vec3() ? AnyPerpendicular(from) : pivot);
}

Quat Inverse(Quat rotation) {
    // The conjugate is the inverse only for a rotation of length 1.
    return glm::conjugate(rotation);
}

Quat Slerp(Quat from, Quat to, float t) {
    return glm::normalize(glm::slerp(from, to, Clamp01(t)));
}

Quat RotateTowards(Quat current, Quat target, float maxDegrees) {
    const float angle = AngleBetween(current, target);
    // Turning 90 degrees with a limit of 30 goes a third of the way. The test for 0 guards the
    // division when the limit is negative.
    return angle <= maxDegrees || angle == 0 ? target : Slerp(current, target, maxDegrees / angle);
}

float AngleBetween(Quat a, Quat b) {
    const Quat turn = Inverse(a) * b;
    // A quaternion and its negative are the same rotation. Dropping the sign of w picks the turn
    // of at most 180 degrees.
    return 2 * std::atan2(glm::length(Vec3(turn.x, turn.y, turn.z)), std::abs(turn.w)) * DEGREES_PER_RADIAN;
}

Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    // Scaling the columns applies the scale along the object's own axes, before the rotation.
    return {Vec4(axes[0] * scale.x, 0), Vec4(axes[1] * scale.y, 0), Vec4(axes[2] * scale.z, 0), Vec4(position, 1)};
}

}  // namespace engine
