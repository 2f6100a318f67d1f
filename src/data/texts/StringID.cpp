/*
 * Expands the keys in `TextKeys.inc` into a static array, so the returned span stays valid.
 */
#include "data/texts/StringID.h"

namespace zemlin {

std::span<const std::string_view> StringID::entries() {
    static constexpr std::string_view KEYS[] = {
#define TEXT_KEY(key) key,
#include "data/texts/TextKeys.inc"
#undef TEXT_KEY
    };
    return KEYS;
}

}  // namespace zemlin
