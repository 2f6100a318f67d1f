/*
 * Defines easing curves as plain functions of one float, so that they can be stored in a table and
 * passed to one another. The ease-in forms are mostly the base: ease-out forms mirror them, and
 * many in-out forms join the two through `Halves`. Bounce goes the other way and starts from its
 * ease-out. `Interpolate` picks a curve by its enumeration value.
 */
#pragma once

#include <cmath>

#include "engine/reflect/Enum.h"
#include "foundation/UsingEngine.h"

namespace zemlin {

/// Curves from 0 to 1 over a progress from 0 to 1, which is not clamped.
class Easings {
public:
    // The order must match the table in `Interpolate`. A name inserted here alone shifts the
    // curves after it, and one added at the end alone is treated as linear.
    ENGINE_NESTED_ENUM(Functions, Linear, QuadraticEaseIn, QuadraticEaseOut, QuadraticEaseInOut, CubicEaseIn,
                       CubicEaseOut, CubicEaseInOut, QuarticEaseIn, QuarticEaseOut, QuarticEaseInOut, QuinticEaseIn,
                       QuinticEaseOut, QuinticEaseInOut, SineEaseIn, SineEaseOut, SineEaseInOut, CircularEaseIn,
                       CircularEaseOut, CircularEaseInOut, ExponentialEaseIn, ExponentialEaseOut, ExponentialEaseInOut,
                       ElasticEaseIn, ElasticEaseOut, ElasticEaseInOut, BackEaseIn, BackEaseOut, BackEaseInOut,
                       BounceEaseIn, BounceEaseOut, BounceEaseInOut);

    static constexpr float PI = 3.1415927f;
    static constexpr float HALFPI = 1.5707964f;

    /// Linear for a value that names no curve.
    static float Interpolate(float p, Functions function);

    static float Linear(float p) { return p; }
    static float QuadraticEaseIn(float p) { return p * p; }
    static float QuadraticEaseOut(float p) { return -(p * (p - 2)); }
    // Both pieces give 0.5 at the middle, so the curve has no jump.
    static float QuadraticEaseInOut(float p) { return p < 0.5f ? 2 * p * p : -2 * p * p + 4 * p - 1; }
    static float CubicEaseIn(float p) { return p * p * p; }
    // An odd power keeps the minus sign of `p - 1`, so 1 is added: at 0.5 this is -0.125 + 1 =
    // 0.875.
    static float CubicEaseOut(float p) { return CubicEaseIn(p - 1) + 1; }
    static float CubicEaseInOut(float p) { return Halves(p, &CubicEaseIn, &CubicEaseOut); }
    static float QuarticEaseIn(float p) { return p * p * p * p; }
    // An even power loses the sign, so it is subtracted from 1 instead: at 0.5 this is 1 - 0.0625
    // = 0.9375.
    static float QuarticEaseOut(float p) { return 1 - QuarticEaseIn(p - 1); }
    static float QuarticEaseInOut(float p) { return Halves(p, &QuarticEaseIn, &QuarticEaseOut); }
    static float QuinticEaseIn(float p) { return p * p * p * p * p; }
    static float QuinticEaseOut(float p) { return QuinticEaseIn(p - 1) + 1; }
    static float QuinticEaseInOut(float p) { return Halves(p, &QuinticEaseIn, &QuinticEaseOut); }
    static float SineEaseIn(float p) { return std::sin((p - 1) * HALFPI) + 1; }
    static float SineEaseOut(float p) { return std::sin(p * HALFPI); }
    static float SineEaseInOut(float p) { return 0.5f * (1 - std::cos(p * PI)); }
    // Not a number for a progress outside -1 to 1, where the root's argument is negative.
    static float CircularEaseIn(float p) { return 1 - std::sqrt(1 - p * p); }
    static float CircularEaseOut(float p) { return std::sqrt((2 - p) * p); }
    static float CircularEaseInOut(float p) { return Halves(p, &CircularEaseIn, &CircularEaseOut); }
    // The power alone would start at 2^-10, about 0.001, so 0 is returned as it is.
    // `ExponentialEaseOut` does the same at its far end, 1.
    static float ExponentialEaseIn(float p) { return p == 0 ? p : std::exp2(10 * (p - 1)); }
    static float ExponentialEaseOut(float p) { return p == 1 ? p : 1 - std::exp2(-10 * p); }
    static float ExponentialEaseInOut(float p) { return Halves(p, &ExponentialEaseIn, &ExponentialEaseOut); }
    // Swings below 0 on the way, with growing strength, and reaches 1 at the end because 13
    // quarter turns have a sine of 1.
    static float ElasticEaseIn(float p) { return std::sin(13 * HALFPI * p) * std::exp2(10 * (p - 1)); }
    static float ElasticEaseOut(float p) { return std::sin(-13 * HALFPI * (p + 1)) * std::exp2(-10 * p) + 1; }
    static float ElasticEaseInOut(float p) { return Halves(p, &ElasticEaseIn, &ElasticEaseOut); }
    // Pulls back below the start first: at 0.5 it is 0.125 - 0.5 = -0.375. `BackEaseOut`
    // accordingly overshoots to 1.375 there.
    static float BackEaseIn(float p) { return p * p * p - p * std::sin(p * PI); }
    static float BackEaseOut(float p) { return 1 - BackEaseIn(1 - p); }
    static float BackEaseInOut(float p) { return Halves(p, &BackEaseIn, &BackEaseOut); }
    static float BounceEaseIn(float p) { return 1 - BounceEaseOut(1 - p); }
    static float BounceEaseOut(float p);
    static float BounceEaseInOut(float p) { return Halves(p, &BounceEaseIn, &BounceEaseOut); }

private:
    /// One curve for the first half of the way and another for the second.
    static float Halves(float p, float (*first)(float), float (*second)(float)) {
        // Each curve is run over its full range and squeezed into half the time and height. With
        // the cubic pair, 0.25 gives 0.5 * 0.125 = 0.0625 and 0.75 gives 0.5 * 0.875 + 0.5 =
        // 0.9375.
        return p < 0.5f ? 0.5f * first(2 * p) : 0.5f * second(2 * p - 1) + 0.5f;
    }
};

}  // namespace zemlin
