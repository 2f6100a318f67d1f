#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class EmptyPieces { Keep, Drop };

/// Helpers for UTF-8 text. White space and letter case are Unicode's, and the same in every culture.
class Text {
public:
    static bool IsWhiteSpace(char32_t character);
    /// Empty, or nothing but white space.
    static bool IsBlank(std::string_view text);

    static std::string Trim(std::string_view text) { return std::string(Trimmed(text)); }
    static std::string TrimEnd(std::string_view text);
    /// Strips any of the given ASCII characters from both ends.
    static std::string Trim(std::string_view text, std::string_view characters);
    /// `Trim` without the copy: the result points into `text`.
    static std::string_view Trimmed(std::string_view text);

    /// An empty text is one empty piece.
    static std::vector<std::string> Split(std::string_view text, char separator, EmptyPieces = EmptyPieces::Keep);
    static std::vector<std::string> Split(std::string_view text, std::string_view separator,
                                          EmptyPieces = EmptyPieces::Keep);
    /// At each of the given ASCII characters.
    static std::vector<std::string> SplitAtAny(std::string_view text, std::string_view separators,
                                               EmptyPieces = EmptyPieces::Keep);

    template <class Texts = std::vector<std::string>>
    static std::string Join(const Texts& pieces, std::string_view separator) {
        std::string joined;
        std::string_view lead;
        for (const auto& piece : pieces) {
            joined.append(lead).append(piece);
            lead = separator;
        }
        return joined;
    }

    /// Every occurrence, left to right.
    static std::string Replace(std::string_view text, std::string_view from, std::string_view to);

    static bool Contains(std::string_view text, std::string_view part) { return text.find(part) != text.npos; }

    static char32_t ToUpper(char32_t character);
    static char32_t ToLower(char32_t character);
    static std::string ToUpper(std::string_view text);
    static std::string ToLower(std::string_view text);
    /// The first letter of each word in upper case, the others in lower case.
    static std::string ToTitle(std::string_view text);

    /// Negative, zero or positive, by the code points of the upper-case forms.
    static int CompareIgnoringCase(std::string_view a, std::string_view b);
    static bool EqualsIgnoringCase(std::string_view a, std::string_view b) { return CompareIgnoringCase(a, b) == 0; }
    static bool StartsWithIgnoringCase(std::string_view text, std::string_view start);
    static bool EndsWithIgnoringCase(std::string_view text, std::string_view end);
    static bool ContainsIgnoringCase(std::string_view text, std::string_view part);
    static std::size_t HashIgnoringCase(std::string_view text);
};

// For containers whose keys ignore letter case.

struct CaseBlindHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view text) const { return Text::HashIgnoringCase(text); }
};

struct CaseBlindEqual {
    using is_transparent = void;
    bool operator()(std::string_view a, std::string_view b) const { return Text::EqualsIgnoringCase(a, b); }
};

struct CaseBlindLess {
    using is_transparent = void;
    bool operator()(std::string_view a, std::string_view b) const { return Text::CompareIgnoringCase(a, b) < 0; }
};

}  // namespace engine
