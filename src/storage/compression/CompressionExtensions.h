#pragma once

#include <string>

#include "engine/runtime/Bytes.h"
#include "engine/runtime/text/Format.h"
#include "foundation/UsingEngine.h"

// The container that asset bundles come in: a signature text as `ByteWriter` writes one, the length of the data as four
// bytes, and the data as raw deflate.

namespace zemlin {

Bytes Compress(ByteView source, std::string_view signature);

/// An empty `expectedSignature` accepts any. Throws `IoError` for another signature, and for a damaged or short body.
Bytes Decompress(ByteView source, std::string_view expectedSignature);

/// The texts of a collection's elements, for logs. It may be an optional or a pointer, whose absence gives "<null>".
template <class Collection>
std::string ToContentString(const Collection& collection, std::string_view separator) {
    if constexpr (requires { std::begin(collection); }) {
        std::string text;
        std::string_view before;
        for (const auto& element : collection) {
            text.append(before).append(ToText(element));
            before = separator;
        }
        return text;
    } else {
        return collection ? ToContentString(*collection, separator) : "<null>";
    }
}

struct CompressionExtensions {
    static constexpr const char* DEBUG_TAG = "[CompressionExtension]";

    static void LogError(const std::string& text);
};

}  // namespace zemlin
