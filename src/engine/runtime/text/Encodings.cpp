/*
 * Converts between bytes and their Base64, hexadecimal and percent-encoded texts. The hex digits
 * are shared: `HexDigitValue` serves `HexPairAt`, on which both `TryDecodeHex` and `UnescapeUrl`
 * rest, and `EscapeUrl` writes through `EncodeHex`. Bad input is met in three ways: Base64 throws,
 * hex returns nothing, and URL text is kept as it stands.
 */
#include "engine/runtime/text/Encodings.h"

#include <algorithm>

#include "engine/runtime/Errors.h"
#include "engine/runtime/text/Ascii.h"

namespace engine {

namespace {

constexpr std::string_view BASE64_DIGITS = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr std::string_view UPPER_HEX_DIGITS = "0123456789ABCDEF";
constexpr std::string_view LOWER_HEX_DIGITS = "0123456789abcdef";

// Nothing when fewer than two characters are left, so callers may pass a position at the very end
// of the text.
std::optional<std::uint8_t> HexPairAt(std::string_view text, std::size_t at) {
    if (at + 2 > text.size()) {
        return std::nullopt;
    }
    const std::optional<int> high = HexDigitValue(text[at]);
    const std::optional<int> low = HexDigitValue(text[at + 1]);
    return high && low ? std::optional<std::uint8_t>(*high * 16 + *low) : std::nullopt;
}

bool IsUnreservedInUrls(char character) {
    return IsAsciiLetter(character) || IsAsciiDigit(character) ||
           std::string_view("-._~").find(character) != std::string_view::npos;
}

}  // namespace

std::string EncodeBase64(ByteView bytes) {
    std::string text;
    // Each started group of three bytes gives four characters: 4 bytes need (4 + 2) / 3 * 4 = 8.
    text.reserve((bytes.size() + 2) / 3 * 4);
    for (std::size_t at = 0; at < bytes.size(); at += 3) {
        const std::size_t count = std::min<std::size_t>(3, bytes.size() - at);
        std::uint32_t group = 0;
        for (std::size_t i = 0; i < count; ++i) {
            // The first byte goes to the top of the 24 bits. Bytes missing from the last group
            // leave zeros.
            group |= bytes[at + i] << (16 - 8 * i);
        }
        for (std::size_t i = 0; i < 4; ++i) {
            // `count` bytes fill `count` + 1 digits and "=" fills the rest: one byte gives two
            // digits and "==".
            text += i <= count ? BASE64_DIGITS[group >> (18 - 6 * i) & 63] : '=';
        }
    }
    return text;
}

Bytes DecodeBase64(std::string_view text) {
    std::string digits(text);
    std::erase_if(digits, IsAsciiSpace);
    // Counted after the white space is gone but before the padding is, since the padding belongs
    // to the last group.
    if (digits.size() % 4 != 0) {
        throw FormatError("Base64 text must come in groups of four characters.");
    }
    // At most two are removed. A further "=" stays among the digits and is refused below, as the
    // alphabet lacks it.
    for (int padding = 0; padding < 2 && digits.ends_with('='); ++padding) {
        digits.pop_back();
    }

    Bytes bytes;
    std::uint32_t pending = 0;
    int pendingBits = 0;
    for (const char digit : digits) {
        const std::size_t value = BASE64_DIGITS.find(digit);
        if (value == BASE64_DIGITS.npos) {
            throw FormatError("The text holds a character that is not Base64.");
        }
        // Used bits are never cleared: they shift out at the top, and the cast to a byte drops
        // those above the low eight. For "TQ==" the values 19 and 16 make 1232 in 12 bits; shifted
        // right by 4 that is 77, "M", and the last 4 bits are discarded.
        pending = pending << 6 | value;
        pendingBits += 6;
        if (pendingBits >= 8) {
            pendingBits -= 8;
            bytes.push_back(static_cast<std::uint8_t>(pending >> pendingBits));
        }
    }
    return bytes;
}

std::string EncodeHex(ByteView bytes, HexCase letters) {
    const std::string_view digits = letters == HexCase::Upper ? UPPER_HEX_DIGITS : LOWER_HEX_DIGITS;
    std::string text;
    text.reserve(bytes.size() * 2);
    for (const std::uint8_t byte : bytes) {
        text += digits[byte / 16];
        text += digits[byte % 16];
    }
    return text;
}

std::optional<Bytes> TryDecodeHex(std::string_view text) {
    Bytes bytes;
    for (std::size_t at = 0; at < text.size(); at += 2) {
        // With an odd length the last pair runs past the end, which rejects the whole text.
        const std::optional<std::uint8_t> byte = HexPairAt(text, at);
        if (!byte) {
            return std::nullopt;
        }
        bytes.push_back(*byte);
    }
    return bytes;
}

std::optional<int> HexDigitValue(char digit) {
    // `npos` is the largest value, so the smaller result is the one that was found: "b" gives
    // `npos` and 11, hence 11.
    const std::size_t value = std::min(UPPER_HEX_DIGITS.find(digit), LOWER_HEX_DIGITS.find(digit));
    return value != std::string_view::npos ? std::optional<int>(value) : std::nullopt;
}

std::string EscapeUrl(std::string_view text) {
    std::string escaped;
    for (const char character : text) {
        if (IsUnreservedInUrls(character)) {
            escaped += character;
        } else {
            // Works byte by byte, so a character of several UTF-8 bytes becomes several escapes:
            // "é" turns into "%C3%A9".
            escaped += '%' + EncodeHex(AsBytes({&character, 1}), HexCase::Upper);
        }
    }
    return escaped;
}

std::string UnescapeUrl(std::string_view text) {
    std::string plain;
    for (std::size_t at = 0; at < text.size();) {
        // A "%" without two hex digits is copied alone and reading resumes right behind it, so
        // "%%41" gives "%A". Decoded bytes are not read again: "%2541" gives "%41".
        const std::optional<std::uint8_t> byte = text[at] == '%' ? HexPairAt(text, at + 1) : std::nullopt;
        plain += byte ? static_cast<char>(*byte) : text[at];
        at += byte ? 3 : 1;
    }
    return plain;
}

}  // namespace engine
