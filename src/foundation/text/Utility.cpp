/*
 * Compares dotted versions, counts and formats digits, and forwards a layer change to the scene
 * helper.
 */
#include "foundation/text/Utility.h"

#include "engine/runtime/text/Format.h"
#include "engine/runtime/text/Text.h"
#include "foundation/scene/SceneObjectUtil.h"

namespace zemlin {

int Utility::CompareVersions(std::string_view left, std::string_view right) {
    std::vector<std::string> leftParts = Text::Split(left, '.');
    std::vector<std::string> rightParts = Text::Split(right, '.');
    const std::size_t count = std::max(leftParts.size(), rightParts.size());
    // Padding makes "1.2" equal to "1.2.0". Parts compare as numbers, so "1.10" is above "1.9".
    leftParts.resize(count, "0");
    rightParts.resize(count, "0");
    for (std::size_t index = 0; index < count; ++index) {
        // As a double, so that extreme parts saturate and keep their sign.
        const double difference =
            static_cast<double>(ParseNumber<int>(leftParts[index])) - ParseNumber<int>(rightParts[index]);
        if (difference != 0) {
            // Callers should rely on the sign. Parts after this one are not parsed, so bad text
            // there goes unnoticed.
            return RoundToInt(difference);
        }
    }
    return 0;
}

int Utility::NumberOfDigits(int number) {
    // Widened first because the absolute value of the smallest int does not fit an int. Zero has
    // one digit.
    return static_cast<int>(std::to_string(std::abs(std::int64_t{number})).size());
}

std::string Utility::NumberToStringFormat(int number) {
    return Format(Culture::Current(), "{0:#,##0.##}", number);
}

void Utility::SetLayerRecursively(const Transform& node, int layer) {
    // Without the namespace the name would find this member instead of the free function.
    zemlin::SetLayerRecursively(node.Owner(), layer);
}

}  // namespace zemlin
