#pragma once

#include <string>
#include <string_view>

#include "foundation/UsingEngine.h"

namespace engine {
class Transform;
}  // namespace engine

namespace zemlin {

class Utility {
public:
    /// The difference of the first dotted parts that differ; a missing part is 0. Throws for a part that is no number.
    static int CompareVersions(std::string_view left, std::string_view right);
    /// Without the sign.
    static int NumberOfDigits(int number);
    /// With the device's thousands separators.
    static std::string NumberToStringFormat(int number);
    static void SetLayerRecursively(const Transform& node, int layer);
};

}  // namespace zemlin
