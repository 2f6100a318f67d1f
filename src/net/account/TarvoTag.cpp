/*
 * Accepts 1 to 64 ASCII letters or digits; `all_of` alone would also pass the empty text.
 */
#include "net/account/TarvoTag.h"

#include <algorithm>

#include "engine/runtime/text/Ascii.h"
#include "foundation/UsingEngine.h"

namespace zemlin {

bool IsValidTarvoTag(std::string_view tag) {
    return !tag.empty() && tag.size() <= MAX_TARVO_TAG_LENGTH &&
           std::ranges::all_of(tag, [](char c) { return IsAsciiLetter(c) || IsAsciiDigit(c); });
}

}  // namespace zemlin
