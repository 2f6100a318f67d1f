#pragma once

#include <span>
#include <string>

#include "engine/math/Vectors.h"
#include "engine/widgets/text/Font.h"
#include "engine/widgets/text/Markup.h"

namespace engine {

/// The room that a text is given, in units.
struct TextFrame {
    Vec2 size{INFINITY};
    int fontSize = 0;
    Vec2 spacing;
    int maxLines = 0;      ///< 0 for no limit.
    bool shrinks = false;  ///< Else what does not fit is left out.
    /// The narrowest width that keeps the number of lines, so that the last line is not left short.
    bool balanced = false;

    bool operator==(const TextFrame&) const = default;
};

/// Breaks a text into lines and gives each letter its place. It keeps its memory, so doing it again allocates nothing.
class TextLayout {
public:
    static constexpr float SUBSCRIPT_SCALE = 0.75f;

    struct Line {
        std::size_t first = 0;  ///< Letters; the blanks or the line feed that end it belong to no line.
        std::size_t end = 0;
        float width = 0;
    };

    /// Along a line, in units.
    struct Place {
        Glyph glyph;
        float x = 0;
        float advance = 0;
    };

    /// The text must last, unchanged, for as long as this is used. Without a font, letters have no width and no glyph.
    void Arrange(std::string_view text, bool withMarkup, const Font* font, const TextFrame& frame);

    std::span<const Line> Lines() const { return _lines; }
    const Letter& LetterAt(std::size_t index) const { return _letters[index]; }
    const Place& PlaceOf(std::size_t index) const { return _places[index]; }

    int FontSize() const { return _fontSize; }
    float LinePitch() const { return _fontSize + _frame.spacing.y; }
    Vec2 Size() const;
    bool IsCutShort() const { return _isCutShort; }

    std::string FinalText() const;
    std::string ReadableText() const;

private:
    void Flow(int fontSize);
    void Balance();
    int LinesAllowed() const;
    /// Answers where the next line starts.
    std::size_t FlowLine(std::size_t first, bool fillsToTheBrim);
    void PlaceLetter(std::size_t index, bool startsLine);
    void EndLine(std::size_t first, std::size_t end);
    bool IsBlank(std::size_t index) const { return _letters[index].character == U' '; }

    std::string_view _text;
    const Font* _font = nullptr;
    TextFrame _frame;
    std::vector<Letter> _letters;
    std::vector<Place> _places;
    std::vector<Line> _lines;
    int _fontSize = 0;
    bool _isCutShort = false;
    bool _splitsWord = false;
};

}  // namespace engine
