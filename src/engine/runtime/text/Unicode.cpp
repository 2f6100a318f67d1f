#include "engine/runtime/text/Unicode.h"

#include <optional>

#include <utf8proc.h>

#include "engine/runtime/Bytes.h"

namespace engine {

namespace {

constexpr char32_t FIRST_NON_ASCII = 0x80;
constexpr char32_t HIGH_SURROGATES = 0xD800;
constexpr char32_t LOW_SURROGATES = 0xDC00;
constexpr char32_t FIRST_PAIRED = 0x10000;
constexpr int SURROGATE_BITS = 10;
constexpr char32_t SURROGATE_MASK = (1 << SURROGATE_BITS) - 1;

bool IsAmong(char32_t unit, char32_t surrogates) {
    return (unit & ~SURROGATE_MASK) == surrogates;
}

/// A malformed sequence costs one byte.
std::optional<char32_t> TryTakeFirst(std::string_view& text) {
    utf8proc_int32_t character = static_cast<unsigned char>(text.front());
    const utf8proc_ssize_t length = static_cast<char32_t>(character) < FIRST_NON_ASCII
                                        ? 1
                                        : utf8proc_iterate(AsBytes(text).data(), std::ssize(text), &character);
    text.remove_prefix(length > 0 ? length : 1);
    return length > 0 ? std::optional<char32_t>(character) : std::nullopt;
}

}  // namespace

char32_t Unicode::TakeFirst(std::string_view& text) {
    return TryTakeFirst(text).value_or(REPLACEMENT);
}

void Unicode::Append(std::string& text, char32_t character) {
    const auto code = static_cast<utf8proc_int32_t>(character);
    utf8proc_uint8_t bytes[4];
    const utf8proc_ssize_t length = utf8proc_encode_char(utf8proc_codepoint_valid(code) ? code : REPLACEMENT, bytes);
    text.append(AsText({bytes, bytes + length}));
}

bool Unicode::IsValid(std::string_view text) {
    while (!text.empty()) {
        if (!TryTakeFirst(text)) {
            return false;
        }
    }
    return true;
}

std::string Unicode::Repaired(std::string_view text) {
    return IsValid(text) ? std::string(text) : FromUtf32(ToUtf32(text));
}

std::size_t Unicode::Length(std::string_view text) {
    std::size_t length = 0;
    for (; !text.empty(); ++length) {
        TakeFirst(text);
    }
    return length;
}

std::string Unicode::Prefix(std::string_view text, std::size_t count) {
    std::string_view rest = text;
    for (; count > 0 && !rest.empty(); --count) {
        TakeFirst(rest);
    }
    return std::string(text.substr(0, text.size() - rest.size()));
}

std::u16string Unicode::ToUtf16(std::string_view text) {
    std::u16string units;
    while (!text.empty()) {
        const char32_t character = TakeFirst(text);
        if (character < FIRST_PAIRED) {
            units += static_cast<char16_t>(character);
        } else {
            units += static_cast<char16_t>(HIGH_SURROGATES + ((character - FIRST_PAIRED) >> SURROGATE_BITS));
            units += static_cast<char16_t>(LOW_SURROGATES + (character & SURROGATE_MASK));
        }
    }
    return units;
}

std::string Unicode::FromUtf16(std::u16string_view units) {
    std::string text;
    for (std::size_t i = 0; i < units.size(); ++i) {
        char32_t character = units[i];
        if (IsAmong(character, HIGH_SURROGATES) && i + 1 < units.size() && IsAmong(units[i + 1], LOW_SURROGATES)) {
            character = FIRST_PAIRED + ((character & SURROGATE_MASK) << SURROGATE_BITS) + (units[++i] & SURROGATE_MASK);
        }
        Append(text, character);
    }
    return text;
}

std::u32string Unicode::ToUtf32(std::string_view text) {
    std::u32string characters;
    while (!text.empty()) {
        characters += TakeFirst(text);
    }
    return characters;
}

std::string Unicode::FromUtf32(std::u32string_view characters) {
    std::string text;
    for (const char32_t character : characters) {
        Append(text, character);
    }
    return text;
}

}  // namespace engine
