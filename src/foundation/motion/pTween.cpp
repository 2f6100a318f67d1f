/*
 * Runs a linear tween as a routine, on either the scaled or the real clock.
 */
#include "foundation/motion/pTween.h"

#include "engine/math/Scalar.h"
#include "engine/scene/Time.h"

namespace zemlin {

namespace {

Routine Run(float (*clock)(), float duration, float startValue, float endValue, Callback<float> callback) {
    const float start = clock();
    // The first call gets the start value. With a duration of 0 or less the loop is skipped, which
    // also avoids dividing by zero, and the callback gets just the end value.
    for (float now = start; now < start + duration; now = clock()) {
        callback(Lerp(startValue, endValue, (now - start) / duration));
        co_await NextFrame();
    }
    // Frames rarely land on the exact end time, so the end value is sent separately.
    callback(endValue);
}

}  // namespace

Routine pTween::To(float duration, float startValue, float endValue, Callback<float> callback) {
    return Run(&Time::Scaled, duration, startValue, endValue, std::move(callback));
}

Routine pTween::RealtimeTo(float duration, float startValue, float endValue, Callback<float> callback) {
    return Run(&Time::Real, duration, startValue, endValue, std::move(callback));
}

}  // namespace zemlin
