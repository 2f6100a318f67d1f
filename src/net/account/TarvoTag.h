#pragma once

#include <string_view>

namespace zemlin {

/// An account's tag comes from the server and goes into the name of its save file, so it may hold no path separator
/// and no control character.
bool IsValidTarvoTag(std::string_view tag);

}  // namespace zemlin
