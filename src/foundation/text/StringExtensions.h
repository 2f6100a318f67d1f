/*
 * Small stateless helpers for comparing, cleaning and converting text, mostly thin layers over
 * Text and Format. The null tests take an optional, and an absent text counts as empty.
 */
#pragma once

#include <algorithm>
#include <optional>

#include "engine/reflect/Enum.h"
#include "engine/runtime/text/Format.h"
#include "engine/runtime/text/Text.h"
#include "foundation/UsingEngine.h"

namespace zemlin {

enum class StringComparison { Exact, IgnoreCase };

inline std::string Populate(std::string_view format, const auto&... arguments) {
    return Format(format, arguments...);
}

// The default type lets a caller pass a braced list, which could not be deduced otherwise. The
// comparison is exact, including case.
template <class Texts = std::initializer_list<std::string_view>>
bool IsOneOf(std::string_view text, const Texts& candidates) {
    return std::ranges::find(candidates, text) != std::end(candidates);
}

/// Each run of blanks becomes one, and the ends are trimmed.
inline std::string FilterWhiteSpaces(std::string_view text) {
    // Only the space character splits, so tabs and line breaks inside the text remain. Dropping
    // the empty pieces is what merges runs: "a  b " becomes "a b".
    return Text::Trim(Text::Join(Text::Split(text, ' ', EmptyPieces::Drop), " "));
}

inline bool IsNullOrEmpty(const std::optional<std::string>& text) {
    return !text || text->empty();
}

inline bool IsNullOrWhiteSpace(const std::optional<std::string>& text) {
    return !text || Text::IsBlank(*text);
}

inline std::string ToTitleCase(std::string_view text) {
    // Capitals in the input are lowered before ToTitle sees them.
    return Text::ToTitle(Text::ToLower(text));
}

inline bool Contains(std::string_view text, std::string_view needle, StringComparison comparison) {
    return comparison == StringComparison::IgnoreCase ? Text::ContainsIgnoringCase(text, needle)
                                                      : Text::Contains(text, needle);
}

inline std::string ToLowerString(const auto& value) {
    return Text::ToLower(ToText(value));
}

inline std::string ToYesNoString(bool value) {
    return value ? "Yes" : "No";
}

/// The member with exactly that name.
template <DescribedEnum Enumeration>
Enumeration ToEnum(std::string_view text, Enumeration fallback) {
    // The fallback also selects the table, through its type. Case matters here, and a text that
    // names no member, such as an empty one, gives the fallback.
    for (const EnumTable::Entry& member : EnumTableOf(fallback).Entries()) {
        if (member.name == text) {
            return static_cast<Enumeration>(member.value);
        }
    }
    return fallback;
}

}  // namespace zemlin
