#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

/// Conversions of UTF-8. Nothing here throws: whatever is malformed becomes `REPLACEMENT`.
class Unicode {
public:
    static constexpr char32_t REPLACEMENT = 0xFFFD;

    /// Removes the first character from a text that is not empty.
    static char32_t TakeFirst(std::string_view& text);
    static void Append(std::string& text, char32_t character);

    static bool IsValid(std::string_view text);
    static std::string Repaired(std::string_view text);

    /// In characters, not bytes.
    static std::size_t Length(std::string_view text);
    /// The first `count` characters, or all if there are fewer.
    static std::string Prefix(std::string_view text, std::size_t count);

    static std::u16string ToUtf16(std::string_view text);
    static std::string FromUtf16(std::u16string_view units);
    static std::u32string ToUtf32(std::string_view text);
    static std::string FromUtf32(std::u32string_view characters);
};

}  // namespace engine
