/*
 * Rounds, wraps and eases single numbers; the angle functions build on `Repeat`, and the spring on
 * its vector version.
 */
#include "engine/math/Scalar.h"

#include <climits>

#include "engine/math/VectorMath.h"

namespace engine {

namespace {

int Saturate(double whole) {
    // Converting NaN or a value beyond an int is undefined, so both are dealt with before the
    // cast.
    return std::isnan(whole) ? 0 : static_cast<int>(Clamp<double>(whole, INT_MIN, INT_MAX));
}

}  // namespace

int RoundToInt(double value) {
    return Saturate(std::nearbyint(value));
}

int FloorToInt(double value) {
    return Saturate(std::floor(value));
}

int CeilToInt(double value) {
    return Saturate(std::ceil(value));
}

bool NearlyEqual(float a, float b) {
    constexpr float RELATIVE_TOLERANCE = 1e-6f;
    // The tolerance scales with the values, so 1e-9 is not nearly equal to 0.
    return std::abs(a - b) <= RELATIVE_TOLERANCE * std::max(std::abs(a), std::abs(b));
}

float Repeat(float value, float length) {
    // Flooring wraps negatives upwards: -1 in a length of 3 gives 2. The clamp catches rounding at
    // the ends.
    return length > 0 ? Clamp(value - std::floor(value / length) * length, 0.0f, length) : 0;
}

float PingPong(float value, float length) {
    // A triangle wave of twice the length: 5 in a length of 3 gives 3 - |5 - 3| = 1.
    return length - std::abs(Repeat(value, length * 2) - length);
}

float MoveTowards(float current, float target, float maxStep) {
    return std::abs(target - current) <= maxStep ? target : current + Sign(target - current) * maxStep;
}

float DeltaAngle(float from, float to) {
    const float turn = Repeat(to - from, 360);
    // From 10 to 350 is 340, which becomes -20.
    return turn > 180 ? turn - 360 : turn;
}

float LerpAngle(float from, float to, float t) {
    return from + DeltaAngle(from, to) * Clamp01(t);
}

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime, float maxSpeed) {
    Vec3 velocity3(velocity, 0, 0);
    const Vec3 result = SmoothDamp({current, 0, 0}, {target, 0, 0}, velocity3, smoothTime, deltaTime, maxSpeed);
    velocity = velocity3.x;
    return result.x;
}

}  // namespace engine
