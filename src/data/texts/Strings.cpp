#include "data/texts/Strings.h"

namespace zemlin {

std::string Strings::Get(std::string_view /*key*/) {
    // TODO(texts): look the key up in the current language
    return {};
}

}  // namespace zemlin
