#pragma once

#include <algorithm>

#include "engine/math/Scalar.h"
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

}  // namespace zemlin
