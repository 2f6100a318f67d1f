#include "net/account/TarvoTag.h"

#include <algorithm>

namespace zemlin {

bool IsValidTarvoTag(std::string_view tag) {
    constexpr unsigned char DELETE = 0x7F;
    return std::ranges::none_of(tag, [](unsigned char c) { return c == '/' || c == '\\' || c < ' ' || c == DELETE; });
}

}  // namespace zemlin
