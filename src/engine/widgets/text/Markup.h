#pragma once

#include <string_view>
#include <vector>

#include "engine/math/Color.h"

namespace engine {

struct LetterStyle {
    Color32 color{255, 255, 255, 255};
    bool ignoresTint = false;
    bool underlined = false;
    bool subscript = false;
    std::string_view link;  ///< Points into the text that was read.
};

/// A character that is printed, or a line feed.
struct Letter {
    char32_t character = 0;
    LetterStyle style;
    std::size_t start = 0;  ///< Its bytes in the text.
    std::size_t end = 0;
};

/// Replaces `letters` with those of a text. Label.h lists the markup. Whatever is not a whole, known tag is text, and
/// bytes that are not UTF-8 become the replacement character.
void ReadLetters(std::string_view text, bool withMarkup, std::vector<Letter>& letters);

}  // namespace engine
