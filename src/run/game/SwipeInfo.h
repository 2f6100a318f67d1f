#pragma once

#include "engine/reflect/Described.h"
#include "foundation/UsingEngine.h"

namespace zemlin {

/// When a finger's movement counts as a swipe, and two taps as one double tap. The run controller and the input
/// manager each hold one, set in the scene.
struct SwipeInfo {
    static void Describe(TypeBuilder<SwipeInfo>& type);

    /// World units, measured at 2 units in front of the camera. Much below 0.05 a trembling tap turns the runner; much
    /// above 0.3 a quick flick is lost as a tap.
    float distanceMin = 0.1f;
    /// Seconds between two taps. Above about 0.5 two deliberate taps merge into one double tap.
    float doubleTapDuration = 0.3f;
};

}  // namespace zemlin
