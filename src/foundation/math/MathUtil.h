#pragma once

#include "engine/math/Scalar.h"
#include "foundation/UsingEngine.h"

namespace zemlin {

class MathUtil {
public:
    /// Towards zero.
    static float SnapValueStep(float value, float step) { return step == 0 ? value : std::trunc(value / step) * step; }

    static float ClampMaxAboveChangedMin(float max, float min, float minPrev) {
        return min != minPrev && max < min ? min : max;
    }
    static float ClampMinBelowChangedMax(float min, float max, float maxPrev) {
        return max != maxPrev && max < min ? max : min;
    }

    static bool IsValueInRange(float value, float min, float max, bool minInclusive, bool maxInclusive) {
        return (minInclusive ? value >= min : value > min) && (maxInclusive ? value <= max : value < max);
    }

    /// Ranges that only touch overlap.
    static bool AreRangesOverlapping(float range1Start, float range1End, float range2Start, float range2End) {
        return range1Start <= range2End && range2Start <= range1End;
    }
};

class pMath {
public:
    /// From 0 at 0, smoothly up to 1 at a half, and back to 0 at 1.
    static float Bell(float x) { return SmoothStep(0, 1, 1 - 2 * std::abs(x - 0.5f)); }

    /// Maps x from one range onto another, clamped.
    static float Lerp(float xFrom, float xTo, float x, float yFrom, float yTo) {
        return engine::Lerp(yFrom, yTo, (x - xFrom) / (xTo - xFrom));
    }

    /// 0 in the first half of every unit, 1 in the second.
    static float Square(float x) { return x - std::floor(x) < 0.5f ? 0 : 1; }
};

}  // namespace zemlin
