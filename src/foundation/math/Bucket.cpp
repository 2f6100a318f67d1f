/*
 * Names the range between two bounds into which a number falls, for which the bounds must ascend.
 */
#include "foundation/math/Bucket.h"

#include "engine/math/Scalar.h"
#include "storage/logging/QuexDebug.h"

namespace zemlin {

std::string Bucket::BucketThis(int valueToBucket, std::span<const int> buckets) {
    if (buckets.size() < 2) {
        QuexDebug::LogError("Can't bucket value with this few buckets.");
        return {};
    }
    // Finds the first bound above the value, so a value equal to a bound belongs to the range that
    // starts there: with 0, 5 and 10, 5 gives "5-10" and 10 gives "10>".
    const auto upper = std::ranges::find_if(buckets, [&](int bound) { return valueToBucket < bound; });
    if (upper == buckets.begin()) {
        return Format("<{0}", *upper);
    }
    return upper == buckets.end() ? Format("{0}>", buckets.back()) : Format("{0}-{1}", upper[-1], *upper);
}

std::string Bucket::BucketThis(float valueToBucket, std::span<const int> buckets) {
    // Rounding comes first, so 4.6 counts as 5.
    return BucketThis(RoundToInt(valueToBucket), buckets);
}

}  // namespace zemlin
