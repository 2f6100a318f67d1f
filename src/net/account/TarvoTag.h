#pragma once

#include <cstddef>
#include <string_view>

namespace zemlin {

/// Characters. The stand-in's tags have 12; with room to spare, a cloud file's name with its longest companion suffix
/// stays far below the 255 bytes that a file system allows.
constexpr std::size_t MAX_TARVO_TAG_LENGTH = 64;

/// An account's tag comes from the server and names its save file beside the storage's own companion copies
/// ("_old", "_new"), its slot files (".1") and the other accounts' files, so only a short plain name of ASCII letters
/// and digits is one. The empty text is none.
bool IsValidTarvoTag(std::string_view tag);

}  // namespace zemlin
