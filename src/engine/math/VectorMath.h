#pragma once

#include "engine/math/Scalar.h"
#include "engine/math/Vectors.h"

// Lengths, dot and cross products come from GLM. Angles are in degrees.

namespace engine {

namespace axis {
inline constexpr Vec3 RIGHT(1, 0, 0);
inline constexpr Vec3 UP(0, 1, 0);
inline constexpr Vec3 DOWN(0, -1, 0);
inline constexpr Vec3 FORWARD(0, 0, 1);
}  // namespace axis

inline Vec2 Lerp(Vec2 from, Vec2 to, float t) {
    return from + (to - from) * Clamp01(t);
}

inline Vec3 Lerp(Vec3 from, Vec3 to, float t) {
    return from + (to - from) * Clamp01(t);
}

/// Zero for a vector that is too short to have a direction.
Vec3 Normalized(Vec3 vector);
Vec2 Normalized(Vec2 vector);
Vec3 ClampLength(Vec3 vector, float maxLength);
Vec3 MoveTowards(Vec3 current, Vec3 target, float maxStep);
Vec3 SmoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smoothTime, float deltaTime,
                float maxSpeed = INFINITY);
float AngleBetween(Vec3 a, Vec3 b);

/// Turns about z, then x, then y. Positive x pitches forward down, and positive y turns it to the right.
Quat FromEuler(Vec3 degrees);
/// Each angle is 0 to 360.
Vec3 ToEuler(Quat rotation);
Quat AroundAxis(float degrees, Vec3 direction);
/// Points +z along `forward`, with +y as near to `up` as it can be. No rotation for a zero `forward`.
Quat LookAlong(Vec3 forward, Vec3 up = axis::UP);
/// The shortest turn from one direction to another.
Quat TurnBetween(Vec3 from, Vec3 to);
Quat Inverse(Quat rotation);
/// The short way round, with `t` clamped.
Quat Slerp(Quat from, Quat to, float t);
Quat RotateTowards(Quat current, Quat target, float maxDegrees);
float AngleBetween(Quat a, Quat b);

/// Scales, then rotates, then translates.
Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale);

inline Vec3 TransformPoint(const Mat4& matrix, Vec3 point) {
    return Vec3(matrix * Vec4(point, 1));
}

inline Vec3 TransformVector(const Mat4& matrix, Vec3 vector) {
    return Vec3(matrix * Vec4(vector, 0));
}

}  // namespace engine
