#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/runtime/Bytes.h"

namespace engine {

/// The standard alphabet, padded with "=".
std::string EncodeBase64(ByteView bytes);
/// Skips white space. Throws `FormatError`.
Bytes DecodeBase64(std::string_view text);

enum class HexCase { Upper, Lower };

std::string EncodeHex(ByteView bytes, HexCase letters);
/// Either case. Nothing for an odd length or any other character.
std::optional<Bytes> TryDecodeHex(std::string_view text);
std::optional<int> HexDigitValue(char digit);

/// Percent-encodes everything but the unreserved characters of RFC 3986.
std::string EscapeUrl(std::string_view text);
/// A "%" that starts no escape stays as it is, and so does "+".
std::string UnescapeUrl(std::string_view text);

}  // namespace engine
