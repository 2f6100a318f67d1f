#pragma once

#include <span>
#include <string>

namespace zemlin {

class Bucket {
public:
    /// With the ascending bounds 0, 5 and 10: "<0", "0-5", "5-10" or "10>". Fewer than two bounds are an error.
    static std::string BucketThis(int valueToBucket, std::span<const int> buckets);
    static std::string BucketThis(float valueToBucket, std::span<const int> buckets);
};

}  // namespace zemlin
