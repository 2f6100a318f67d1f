#include "engine/widgets/text/TextLayout.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "engine/runtime/text/Unicode.h"

namespace engine {

namespace {

constexpr int SMALLEST_FONT_SIZE = 5;  ///< Shrinking stops here, and the text is cut short instead.
constexpr float SLACK = 0.001f;        ///< A text must fit the very width that it was measured at.
constexpr float BALANCE_STEP = 0.5f;   ///< Units. Balancing narrows the width down to this.

}  // namespace

void TextLayout::Arrange(std::string_view text, bool withMarkup, const Font* font, const TextFrame& frame) {
    _text = text;
    _font = font;
    _frame = frame;
    ReadLetters(text, withMarkup, _letters);
    _places.resize(_letters.size());

    Flow(std::max(frame.fontSize, 1));
    const auto fits = [&] { return !_isCutShort && !_splitsWord && _fontSize <= frame.size.y; };
    while (frame.shrinks && !fits() && _fontSize > SMALLEST_FONT_SIZE) {
        Flow(_fontSize - 1);
    }
    if (frame.balanced) {
        Balance();
    }
}

/// Narrows the width as far as the text keeps its number of lines, then flows it at that width. A text that is cut
/// short, splits a word or stands on one line is left as it is.
void TextLayout::Balance() {
    const std::size_t lines = _lines.size();
    if (lines < 2 || _isCutShort || _splitsWord || !std::isfinite(_frame.size.x)) {
        return;
    }
    const float given = _frame.size.x;
    const auto keepsItsLines = [&](float width) {
        _frame.size.x = width;
        Flow(_fontSize);
        return _lines.size() == lines && !_isCutShort && !_splitsWord;
    };
    float fits = given;
    float tooNarrow = Size().x / static_cast<float>(lines);
    while (fits - tooNarrow > BALANCE_STEP) {
        const float middle = (fits + tooNarrow) / 2;
        (keepsItsLines(middle) ? fits : tooNarrow) = middle;
    }
    keepsItsLines(fits);
    _frame.size.x = given;
}

Vec2 TextLayout::Size() const {
    return {std::ranges::max(_lines, {}, &Line::width).width, _lines.size() * LinePitch() - _frame.spacing.y};
}

std::string TextLayout::FinalText() const {
    std::string result;
    std::size_t copied = 0;
    for (std::size_t line = 1; line < _lines.size(); ++line) {
        // The letters between two lines give way to one line feed. The tags among them stay.
        for (std::size_t index = _lines[line - 1].end; index < _lines[line].first; ++index) {
            result += _text.substr(copied, _letters[index].start - copied);
            copied = _letters[index].end;
        }
        const std::size_t lineEnd = _letters[_lines[line].first - 1].end;
        result += _text.substr(copied, lineEnd - copied);
        result += '\n';
        copied = lineEnd;
    }
    const std::size_t end = _isCutShort ? _letters[_lines.back().end].start : _text.size();
    return result += _text.substr(copied, end - copied);
}

std::string TextLayout::ReadableText() const {
    std::string result;
    for (const Line& line : _lines) {
        if (&line != &_lines.front()) {
            result += '\n';
        }
        for (std::size_t index = line.first; index < line.end; ++index) {
            Unicode::Append(result, _letters[index].character);
        }
    }
    return result;
}

void TextLayout::Flow(int fontSize) {
    _fontSize = fontSize;
    _splitsWord = false;
    _lines.clear();

    const int allowed = LinesAllowed();
    std::size_t next = 0;
    do {
        const bool isLast = std::ssize(_lines) + 1 == allowed;
        next = FlowLine(next, isLast);
    } while (next <= _letters.size() && std::ssize(_lines) < allowed);
    _isCutShort = next < _letters.size();
}

int TextLayout::LinesAllowed() const {
    const int byHeight = FloorToInt((_frame.size.y + _frame.spacing.y + SLACK) / std::max(LinePitch(), 1.0f));
    return Clamp(byHeight, 1, _frame.maxLines > 0 ? _frame.maxLines : INT_MAX);
}

/// After the last line the answer lies beyond the letters, so that a final line feed still starts an empty line.
std::size_t TextLayout::FlowLine(std::size_t first, bool fillsToTheBrim) {
    std::size_t wordStart = first;
    std::size_t index = first;
    for (; index < _letters.size() && _letters[index].character != U'\n'; ++index) {
        PlaceLetter(index, index == first);
        if (index == first || IsBlank(index)) {
            continue;
        }
        const bool followsHyphen = _letters[index - 1].character == U'-' && index - 1 > wordStart;
        if (IsBlank(index - 1) || followsHyphen) {
            wordStart = index;
        }
        if (_places[index].x + _places[index].advance > _frame.size.x + SLACK) {
            _splitsWord |= wordStart == first;
            const std::size_t next = fillsToTheBrim || wordStart == first ? index : wordStart;
            std::size_t end = next;
            while (end > first && IsBlank(end - 1)) {
                --end;
            }
            EndLine(first, end);
            return next;
        }
    }
    EndLine(first, index);
    return index + 1;
}

void TextLayout::PlaceLetter(std::size_t index, bool startsLine) {
    Place& place = _places[index] = {};
    if (!_font) {
        return;
    }
    const Letter& letter = _letters[index];
    const float size = _fontSize * (letter.style.subscript ? SUBSCRIPT_SCALE : 1);
    place.glyph = _font->GlyphFor(letter.character);
    place.advance = place.glyph.advance * size;
    if (!startsLine) {
        const Place& previous = _places[index - 1];
        const float kerning = _font->Kerning(_letters[index - 1].character, letter.character) * size;
        place.x = previous.x + previous.advance + kerning + _frame.spacing.x;
    }
}

void TextLayout::EndLine(std::size_t first, std::size_t end) {
    _lines.push_back({first, end, end > first ? _places[end - 1].x + _places[end - 1].advance : 0});
}

}  // namespace engine
