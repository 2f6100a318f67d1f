#pragma once

#include "engine/reflect/Described.h"
#include "engine/runtime/text/Format.h"
#include "foundation/UsingEngine.h"

namespace zemlin {

template <class T>
struct Range {
    static void Describe(TypeBuilder<Range>& type) { type.Field("min", &Range::min).Field("max", &Range::max); }

    /// The minimum is outside, so that ranges which share a bound do not overlap.
    bool IsValueWithinRange(T value) const { return min < value && value <= max; }
    std::string ToString() const { return Format("{0} - {1}", min, max); }

    T min = 0;
    T max = 0;
};

using IntRange = Range<int>;
using FloatRange = Range<float>;

// Marks that tell an editing tool the limits of a pair of fields.

struct MinMaxRangeAttribute {
    float minLimit = 0;
    float maxLimit = 0;
};

struct MinMaxSliderAttribute {
    float min = 0;
    float max = 0;
};

}  // namespace zemlin
