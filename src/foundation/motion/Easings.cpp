/*
 * Looks up an easing curve by its enumeration value, and defines the bounce from which the header
 * derives its other bounce curves.
 */
#include "foundation/motion/Easings.h"

#include <iterator>

namespace zemlin {

float Easings::Interpolate(float p, Functions function) {
    // In the order of the enumeration.
    constexpr float (*CURVES[])(float) = {
        &Linear,
        &QuadraticEaseIn,
        &QuadraticEaseOut,
        &QuadraticEaseInOut,
        &CubicEaseIn,
        &CubicEaseOut,
        &CubicEaseInOut,
        &QuarticEaseIn,
        &QuarticEaseOut,
        &QuarticEaseInOut,
        &QuinticEaseIn,
        &QuinticEaseOut,
        &QuinticEaseInOut,
        &SineEaseIn,
        &SineEaseOut,
        &SineEaseInOut,
        &CircularEaseIn,
        &CircularEaseOut,
        &CircularEaseInOut,
        &ExponentialEaseIn,
        &ExponentialEaseOut,
        &ExponentialEaseInOut,
        &ElasticEaseIn,
        &ElasticEaseOut,
        &ElasticEaseInOut,
        &BackEaseIn,
        &BackEaseOut,
        &BackEaseInOut,
        &BounceEaseIn,
        &BounceEaseOut,
        &BounceEaseInOut,
    };
    // A negative value turns into a huge unsigned index, so one comparison catches values on both
    // sides of the table.
    const auto index = static_cast<std::size_t>(function);
    return index < std::size(CURVES) ? CURVES[index](p) : p;
}

// Four parabolas that meet at a height of 1, at 4/11, 8/11 and 9/10, and end there at 1. Between
// the joins the curve dips, for example to 0.7 at 6/11. Change one piece and its neighbours no
// longer meet it.
float Easings::BounceEaseOut(float p) {
    if (p < 4 / 11.0f) {
        return 121 * p * p / 16;
    }
    if (p < 8 / 11.0f) {
        return 363 / 40.0f * p * p - 99 / 10.0f * p + 17 / 5.0f;
    }
    if (p < 9 / 10.0f) {
        return 4356 / 361.0f * p * p - 35442 / 1805.0f * p + 16061 / 1805.0f;
    }
    return 54 / 5.0f * p * p - 513 / 25.0f * p + 268 / 25.0f;
}

}  // namespace zemlin
