/*
 * Turns a text into letters that carry the style in force where they stand. ReadLetters eats the
 * text from the front, and StyleReader takes the tags and keeps the running style. Letters
 * remember their bytes in the source, so tags and dropped characters show up as gaps between them.
 */
#include "engine/widgets/text/Markup.h"

#include <array>
#include <charconv>
#include <optional>
#include <utility>

#include "engine/runtime/text/Unicode.h"

namespace engine {

namespace {

constexpr std::string_view LINK_START = "url=";

// Each name serves two tags, such as [u] and [/u].
constexpr struct {
    std::string_view name;
    bool LetterStyle::* flag;
} SWITCHES[] = {
    {"c", &LetterStyle::ignoresTint},
    {"u", &LetterStyle::underlined},
    {"sub", &LetterStyle::subscript},
};

std::optional<Color32> ReadColor(std::string_view digits) {
    std::uint32_t value = 0;
    const char* end = digits.data() + digits.size();
    // The parse must reach the end, so a single character that is no hex digit rejects the whole
    // tag. Eight digits just fill the 32 bits.
    if ((digits.size() != 6 && digits.size() != 8) || std::from_chars(digits.data(), end, value, 16).ptr != end) {
        return std::nullopt;
    }
    // Six digits get full alpha: FF8000 becomes FF8000FF, which is 255, 128, 0, 255.
    value = digits.size() == 6 ? value << 8 | 0xFF : value;
    const auto byte = [&](int shift) { return static_cast<std::uint8_t>(value >> shift); };
    return Color32{byte(24), byte(16), byte(8), byte(0)};
}

class StyleReader {
public:
    const LetterStyle& Style() const { return _style; }

    /// Removes a tag from the start of a text, if one stands there.
    bool TakeTag(std::string_view& text) {
        if (!text.starts_with('[')) {
            return false;
        }
        // Another opening bracket before the closing one makes the first plain text: "[a[u]"
        // prints "[a" and then underlines.
        const std::size_t close = text.find_first_of("[]", 1);
        if (close == text.npos || text[close] != ']' || !Apply(text.substr(1, close - 1))) {
            return false;
        }
        text.remove_prefix(close + 1);
        return true;
    }

private:
    bool Apply(std::string_view tag) {
        if (const std::optional<Color32> color = ReadColor(tag)) {
            // The count goes on past 16 while the slots are reused: the seventeenth open colour
            // takes the place of the first.
            _earlierColors[_openColors++ % _earlierColors.size()] = std::exchange(_style.color, *color);
        } else if (tag == "-") {
            // Closing more colours than were opened gives the default white.
            _style.color =
                _openColors > 0 ? _earlierColors[--_openColors % _earlierColors.size()] : LetterStyle().color;
        } else if (tag.starts_with(LINK_START)) {
            _style.link = tag.substr(LINK_START.size());
        } else if (tag == "/url") {
            _style.link = {};
        } else {
            return ApplySwitch(tag);
        }
        return true;
    }

    bool ApplySwitch(std::string_view tag) {
        const bool closes = tag.starts_with('/');
        for (const auto& [name, flag] : SWITCHES) {
            if (tag.substr(closes ? 1 : 0) == name) {
                // Switches do not nest: one closing tag ends any number of opening ones.
                _style.*flag = !closes;
                return true;
            }
        }
        return false;
    }

    LetterStyle _style;
    std::array<Color32, 16> _earlierColors;  ///< Colours may stay open, so the oldest are forgotten.
    std::size_t _openColors = 0;
};

}  // namespace

void ReadLetters(std::string_view text, bool withMarkup, std::vector<Letter>& letters) {
    letters.clear();
    StyleReader reader;
    for (std::string_view rest = text; !rest.empty();) {
        if (withMarkup && reader.TakeTag(rest)) {
            continue;
        }
        // Must be taken before TakeFirst shortens the rest.
        const std::size_t start = text.size() - rest.size();
        const char32_t character = Unicode::TakeFirst(rest);
        // Other control characters are dropped. In "a\r\nb" the line feed has bytes 2 to 3, and
        // byte 1 belongs to no letter.
        if (character >= U' ' || character == U'\n' || character == U'\t') {
            // A tab becomes a space, which TextLayout knows as a blank where lines may break.
            letters.push_back(
                {character == U'\t' ? U' ' : character, reader.Style(), start, text.size() - rest.size()});
        }
    }
}

}  // namespace engine
