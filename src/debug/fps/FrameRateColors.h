#pragma once

#include "engine/math/Color.h"
#include "foundation/UsingEngine.h"

namespace zemlin {

/// The colour in which the frame-rate displays show a rate: green from 30 a second, red above 10, yellow below that.
/// The order is deliberate: a rate of 10 or less shows yellow.
inline Color FrameRateColor(float framesPerSecond) {
    constexpr float SMOOTH = 30;
    constexpr float SLOW = 10;
    if (framesPerSecond >= SMOOTH) {
        return {0, 1, 0, 1};
    }
    if (framesPerSecond > SLOW) {
        return {1, 0, 0, 1};
    }
    return {1, 0.92f, 0.016f, 1};
}

}  // namespace zemlin
