#pragma once

#include <string_view>

#include "engine/runtime/Bytes.h"
#include "foundation/UsingEngine.h"

namespace zemlin {

enum class TextEncoding {
    Utf8,
    Utf16,  ///< Little-endian.
    Ascii,  ///< Every other character becomes '?'.
};

/// Without a byte-order mark.
Bytes EncodeText(std::string_view text, TextEncoding encoding);

}  // namespace zemlin
