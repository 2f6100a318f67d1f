#pragma once

#include <algorithm>

#include "engine/math/Scalar.h"
#include "engine/math/Vectors.h"
#include "foundation/motion/Easings.h"

namespace zemlin {

/// How far a hint icon has popped in, `progress` (0 to 1) into its pop. The elastic overshoot is cut to its second
/// half, so the icon appears late and snaps in; below 1 it also fades the blink overlay out (alpha `share - 1`).
inline float IconPopInShare(float progress) {
    return std::max(0.0f, 2 * Easings::ElasticEaseOut(progress) - 1);
}

/// The alpha of a hint icon's blink overlay `progress` (0 to 1) into one blink: eased up to full and back down.
inline float IconBlinkAlpha(float progress) {
    const float weight = SmoothStep(0, 1, progress);
    return progress < 0.5f ? 2 * weight : 2 * (1 - weight);
}

/// The durations, in seconds, of a hint icon's pop-in, of one blink and of the wait before each blink.
struct IconIntroductionTimes {
    float scale = 0;
    float blink = 0;
    float wait = 0;
};

/// One frame of a hint icon's introduction, `elapsed` seconds into `state`: it pops in from `startScale` to
/// `endScale`, waits, and blinks after each wait. `scale` sets the icon's scale and `blink` its overlay's alpha.
/// Returns the state that the icon moves on to, which starts afresh, or `state` while it stays. `State` names
/// `Scaling`, `Blinking` and `Waiting`; in any other the icon keeps still.
template <class State, class Scale, class Blink>
State StepIconIntroduction(State state, float elapsed, IconIntroductionTimes times, Vec3 startScale, Vec3 endScale,
                           Scale scale, Blink blink) {
    switch (state) {
        case State::Scaling:
            if (elapsed < times.scale) {
                const float k = IconPopInShare(elapsed / times.scale);
                scale(startScale + (endScale - startScale) * k);
                blink(k - 1);
                return state;
            }
            scale(endScale);
            blink(0);
            return State::Waiting;
        case State::Blinking:
            if (elapsed < times.blink) {
                blink(IconBlinkAlpha(elapsed / times.blink));
                return state;
            }
            blink(0);
            return State::Waiting;
        case State::Waiting:
            return elapsed >= times.wait ? State::Blinking : state;
        default:
            return state;
    }
}

}  // namespace zemlin
