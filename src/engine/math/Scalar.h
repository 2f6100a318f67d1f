#pragma once

#include <algorithm>
#include <cmath>

namespace engine {

inline constexpr float PI = 3.14159265358979f;
inline constexpr float RADIANS_PER_DEGREE = PI / 180;
inline constexpr float DEGREES_PER_RADIAN = 180 / PI;

/// Unlike `std::clamp`, this tolerates a range that is the wrong way round: the low end is tested first.
template <class T>
constexpr T Clamp(T value, T low, T high) {
    return value < low ? low : (value > high ? high : value);
}

constexpr float Clamp01(float value) {
    return Clamp(value, 0.0f, 1.0f);
}

constexpr float LerpUnclamped(float from, float to, float t) {
    return from + (to - from) * t;
}

constexpr float Lerp(float from, float to, float t) {
    return LerpUnclamped(from, to, Clamp01(t));
}

/// Where a value lies between two others, 0 to 1; 0 when they are equal.
constexpr float InverseLerp(float from, float to, float value) {
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}

constexpr float SmoothStep(float from, float to, float t) {
    t = Clamp01(t);
    return LerpUnclamped(from, to, t * t * (3 - 2 * t));
}

/// Zero counts as positive.
constexpr float Sign(float value) {
    return value >= 0 ? 1 : -1;
}

// Halves round to even. Values beyond an int saturate, and NaN gives 0.
int RoundToInt(double value);
int FloorToInt(double value);
int CeilToInt(double value);

/// Equal but for the rounding of a few float operations.
bool NearlyEqual(float a, float b);

/// Wraps into 0..length, also from below.
float Repeat(float value, float length);
float PingPong(float value, float length);
float MoveTowards(float current, float target, float maxStep);

/// The shortest turn between two angles, in degrees: -180 to 180.
float DeltaAngle(float from, float to);
float LerpAngle(float from, float to, float t);

/// One frame of a critically damped spring that takes about `smoothTime` seconds. It never overshoots.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime,
                 float maxSpeed = INFINITY);

}  // namespace engine
