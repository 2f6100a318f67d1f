#include "engine/runtime/text/Text.h"

#include <utf8proc.h>

#include "engine/runtime/text/Unicode.h"

namespace engine {

namespace {

constexpr char32_t NEXT_LINE = 0x85;
constexpr char32_t SHARP_S = U'ß';

utf8proc_category_t CategoryOf(char32_t character) {
    return utf8proc_category(static_cast<utf8proc_int32_t>(character));
}

bool IsLetter(char32_t character) {
    const utf8proc_category_t category = CategoryOf(character);
    return category >= UTF8PROC_CATEGORY_LU && category <= UTF8PROC_CATEGORY_LO;
}

bool EndsWord(char32_t character) {
    const utf8proc_category_t category = CategoryOf(character);
    const bool isLetterMarkOrNumber = category >= UTF8PROC_CATEGORY_LU && category <= UTF8PROC_CATEGORY_NO;
    return !isLetterMarkOrNumber && character != '\'' && character != U'’';
}

std::string_view WithoutLeadingSpace(std::string_view text) {
    for (std::string_view rest = text; !rest.empty() && Text::IsWhiteSpace(Unicode::TakeFirst(rest));) {
        text = rest;
    }
    return text;
}

std::string_view WithoutTrailingSpace(std::string_view text) {
    const auto isContinuation = [](char byte) { return (byte & 0xC0) == 0x80; };
    while (!text.empty()) {
        std::size_t start = text.size() - 1;
        while (start > 0 && isContinuation(text[start])) {
            --start;
        }
        std::string_view last = text.substr(start);
        if (!Text::IsWhiteSpace(Unicode::TakeFirst(last)) || !last.empty()) {
            break;
        }
        text = text.substr(0, start);
    }
    return text;
}

template <class Find>
std::vector<std::string> SplitWhere(std::string_view text, Find find, std::size_t separatorLength, EmptyPieces empty) {
    std::vector<std::string> pieces;
    while (true) {
        const std::size_t end = find(text);
        if (const std::string_view piece = text.substr(0, end); !piece.empty() || empty == EmptyPieces::Keep) {
            pieces.emplace_back(piece);
        }
        if (end == text.npos) {
            return pieces;
        }
        text.remove_prefix(end + separatorLength);
    }
}

template <class Map>
std::string MapCharacters(std::string_view text, Map map) {
    std::string mapped;
    mapped.reserve(text.size());
    while (!text.empty()) {
        Unicode::Append(mapped, map(Unicode::TakeFirst(text)));
    }
    return mapped;
}

}  // namespace

bool Text::IsWhiteSpace(char32_t character) {
    if ((character >= '\t' && character <= '\r') || character == NEXT_LINE) {
        return true;
    }
    const utf8proc_category_t category = CategoryOf(character);
    return category >= UTF8PROC_CATEGORY_ZS && category <= UTF8PROC_CATEGORY_ZP;
}

bool Text::IsBlank(std::string_view text) {
    return WithoutLeadingSpace(text).empty();
}

std::string Text::TrimEnd(std::string_view text) {
    return std::string(WithoutTrailingSpace(text));
}

std::string Text::Trim(std::string_view text, std::string_view characters) {
    const std::size_t first = text.find_first_not_of(characters);
    return first == text.npos ? "" : std::string(text.substr(first, text.find_last_not_of(characters) - first + 1));
}

std::string_view Text::Trimmed(std::string_view text) {
    return WithoutTrailingSpace(WithoutLeadingSpace(text));
}

std::vector<std::string> Text::Split(std::string_view text, char separator, EmptyPieces empty) {
    return Split(text, std::string_view(&separator, 1), empty);
}

std::vector<std::string> Text::Split(std::string_view text, std::string_view separator, EmptyPieces empty) {
    const auto find = [&](std::string_view rest) { return separator.empty() ? rest.npos : rest.find(separator); };
    return SplitWhere(text, find, separator.size(), empty);
}

std::vector<std::string> Text::SplitAtAny(std::string_view text, std::string_view separators, EmptyPieces empty) {
    return SplitWhere(text, [&](std::string_view rest) { return rest.find_first_of(separators); }, 1, empty);
}

std::string Text::Replace(std::string_view text, std::string_view from, std::string_view to) {
    return Join(Split(text, from), to);
}

char32_t Text::ToUpper(char32_t character) {
    // The library maps it to the capital sharp s, which Unicode's own table does not, and which few fonts have.
    return character == SHARP_S ? character : utf8proc_toupper(static_cast<utf8proc_int32_t>(character));
}

char32_t Text::ToLower(char32_t character) {
    return utf8proc_tolower(static_cast<utf8proc_int32_t>(character));
}

std::string Text::ToUpper(std::string_view text) {
    return MapCharacters(text, [](char32_t character) { return ToUpper(character); });
}

std::string Text::ToLower(std::string_view text) {
    return MapCharacters(text, [](char32_t character) { return ToLower(character); });
}

std::string Text::ToTitle(std::string_view text) {
    return MapCharacters(text, [inWord = false](char32_t character) mutable {
        const char32_t mapped = inWord ? ToLower(character) : ToUpper(character);
        inWord = inWord ? !EndsWord(character) : IsLetter(character);
        return mapped;
    });
}

int Text::CompareIgnoringCase(std::string_view a, std::string_view b) {
    while (!a.empty() && !b.empty()) {
        const char32_t left = Unicode::TakeFirst(a);
        const char32_t right = Unicode::TakeFirst(b);
        if (left != right && ToUpper(left) != ToUpper(right)) {
            return ToUpper(left) < ToUpper(right) ? -1 : 1;
        }
    }
    return !a.empty() - !b.empty();
}

bool Text::StartsWithIgnoringCase(std::string_view text, std::string_view start) {
    return ToUpper(text).starts_with(ToUpper(start));
}

bool Text::EndsWithIgnoringCase(std::string_view text, std::string_view end) {
    return ToUpper(text).ends_with(ToUpper(end));
}

bool Text::ContainsIgnoringCase(std::string_view text, std::string_view part) {
    return Contains(ToUpper(text), ToUpper(part));
}

std::size_t Text::HashIgnoringCase(std::string_view text) {
    constexpr std::uint64_t FNV_BASIS = 0xCBF29CE484222325;
    constexpr std::uint64_t FNV_PRIME = 0x100000001B3;
    std::uint64_t hash = FNV_BASIS;
    while (!text.empty()) {
        hash = (hash ^ ToUpper(Unicode::TakeFirst(text))) * FNV_PRIME;
    }
    return hash;
}

}  // namespace engine
