#pragma once

#include <initializer_list>
#include <string>

#include "engine/math/Scalar.h"
#include "foundation/UsingEngine.h"
#include "foundation/random/TRandom.h"

namespace zemlin {

/// In a class, because a free `Lerp` here would hide the engine's. `RoundToInt`, `CeilToInt`, `FloorToInt` and `Clamp`
/// are the engine's own. Halves round to even.
class NumberExtensions {
public:
    static float Round(float value) { return std::nearbyint(value); }
    static float Ceil(float value) { return std::ceil(value); }
    static float Floor(float value) { return std::floor(value); }
    /// To the nearest multiple.
    static float MRound(float value, float factor) { return Round(value / factor) * factor; }
    static int MRoundToInt(float value, float factor) { return RoundToInt(MRound(value, factor)); }

    template <class Number>
    static bool IsBetween(Number value, Number low, Number high) {
        return low < value && value < high;
    }
    static bool IsBetweenInclusive(float value, float low, float high) { return low <= value && value <= high; }
    template <class Numbers = std::initializer_list<int>>
    static bool IsOneOf(int value, const Numbers& candidates) {
        return std::ranges::count(candidates, value) > 0;
    }

    /// Takes 0 to 1.
    static bool Chance(float fraction) { return fraction >= TRandom::Range(0.0f, 1.0f); }
    static float Roll(float max) { return TRandom::Range(0.0f, max); }
    static int Roll(int max) { return TRandom::Range(0, max); }
    static float Variance(float base, float fraction) {
        return base + TRandom::Range(-base * fraction, base * fraction);
    }

    /// The fraction comes first.
    static float Lerp(float t, float a, float b, bool extrapolate = false) {
        t = extrapolate ? t : Clamp01(t);
        return t * b + (1 - t) * a;
    }

    static float Pow(float base, float exponent) { return std::pow(base, exponent); }
    /// The square root, in spite of its name.
    static float Sqr(float value) { return std::sqrt(value); }

    /// "1st", "12th"; below 1 the number alone.
    static std::string ToOrdinal(int number) {
        constexpr const char* SUFFIXES[] = {"th", "st", "nd", "rd"};
        const bool isTeen = number % 100 / 10 == 1;
        return std::to_string(number) + (number < 1 ? "" : SUFFIXES[isTeen || number % 10 > 3 ? 0 : number % 10]);
    }
};

}  // namespace zemlin
