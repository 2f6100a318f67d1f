#pragma once

#include "engine/runtime/Errors.h"
#include "engine/runtime/text/Encodings.h"
#include "foundation/UsingEngine.h"

namespace zemlin {

class HexUtil {
public:
    static std::string ToHex(ByteView bytes, bool lowerCase) {
        return EncodeHex(bytes, lowerCase ? HexCase::Lower : HexCase::Upper);
    }

    static int ParseHexDigit(char character) {
        if (const std::optional<int> value = HexDigitValue(character)) {
            return *value;
        }
        throw ArgumentError("The character is not a hexadecimal digit.", "character");
    }

    static Bytes FromHex(std::string_view text) {
        if (std::optional<Bytes> bytes = TryDecodeHex(text)) {
            return std::move(*bytes);
        }
        throw ArgumentError("The text is not pairs of hexadecimal digits.", "text");
    }
};

}  // namespace zemlin
