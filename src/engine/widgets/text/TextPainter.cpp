/*
 * Turns an arranged text into textured quads and finds the letter under a point. Both public
 * Append methods run through one private Append, differing in their stroke and in how they colour
 * a letter. The layout works in units and GlyphCache in pixels, so sizes are multiplied by the
 * density on the way in and places divided by it on the way out. Coordinates hold for one
 * generation of the cache: a Get can start it over and void those of quads appended earlier.
 */
#include "engine/widgets/text/TextPainter.h"

namespace engine {

namespace {

// Fractions of the font size.
constexpr float SUBSCRIPT_DROP = 0.12f;
constexpr float UNDERLINE_DROP = 0.1f;
constexpr float UNDERLINE_THICKNESS = 0.08f;

void AppendQuad(std::vector<QuadVertex>& quads, const Rect& place, const Rect& uv, Color32 color) {
    // Goes round the quad from its lower left corner, upward first.
    for (const Vec2& corner : {Vec2(0, 0), Vec2(0, 1), Vec2(1, 1), Vec2(1, 0)}) {
        quads.push_back({Vec3(place.Min() + place.Size() * corner, 0), uv.Min() + uv.Size() * corner, color});
    }
}

}  // namespace

// Pivot 1 puts the text at the top of the rect and 0 at the bottom; with height 100, text 40 and
// pivot 0.5 it starts 30 below the top. At font size 20 and capital height 0.7 the baseline lies
// 17 below a line's top, leaving 3 above and 3 below the capitals.
TextPainter::TextPainter(const TextLayout& layout, const Font& font, const Rect& rect, float pivot, float alignment,
                         float density)
    : _layout(layout),
      _rect(rect),
      _top(rect.Max().y - (rect.height - layout.Size().y) * (1 - pivot)),
      _alignment(alignment),
      _density(density),
      _baselineDrop(layout.FontSize() * (1 + font.CapitalHeight()) / 2) {}  // Capitals stand in the middle of a line.

template <class ColorOf>
void TextPainter::Append(std::vector<QuadVertex>& quads, const Stroke& stroke, const ColorOf& colorOf) const {
    GlyphCache& cache = GlyphCache::Shared();
    const float fontSize = _layout.FontSize();
    for (const TextLayout::Line& line : _layout.Lines()) {
        const Vec2 corner = TopLeftOf(line);
        // The offset is put on a pixel by itself, so that it moves every line by the same amount
        // whatever its baseline.
        const float baseline = OnPixel(corner.y - _baselineDrop) + OnPixel(stroke.offset.y);
        for (std::size_t index = line.first; index < line.end; ++index) {
            const LetterStyle& style = _layout.LetterAt(index).style;
            const TextLayout::Place& place = _layout.PlaceOf(index);
            const Color32 color = Color32::From(colorOf(style));
            const Vec2 pen(corner.x + stroke.offset.x + place.x,
                           baseline - (style.subscript ? OnPixel(fontSize * SUBSCRIPT_DROP) : 0));

            // Must match the scale that TextLayout used for the advances, or subscript letters
            // would not fill their places.
            const float size = fontSize * (style.subscript ? TextLayout::SUBSCRIPT_SCALE : 1);
            const auto [pixels, uv] = cache.Get(
                place.glyph, {size * _density, stroke.outline * _density, stroke.drop * _density, stroke.layer});
            // Blank glyphs have no width and need no quad, but may still be underlined.
            if (pixels.width > 0) {
                AppendQuad(quads, Rect::Between(pen + pixels.Min() / _density, pen + pixels.Max() / _density), uv,
                           color);
            }
            if (style.underlined) {
                const float top = baseline - OnPixel(fontSize * UNDERLINE_DROP);
                // At least one pixel thick, so that small text does not lose its line. It hangs
                // from the baseline of the line, even under subscripts.
                const float bottom = top - std::max(OnPixel(fontSize * UNDERLINE_THICKNESS), 1 / _density);
                // The bar grows as the glyphs do: by the outline all round, and by the drop at the
                // bottom.
                const Rect bar = Rect::Between(Vec2(pen.x, bottom - stroke.drop) - stroke.outline,
                                               Vec2(pen.x + WidthOf(index, line), top) + stroke.outline);
                // Both corners are one point, so the whole bar samples the same plain white.
                AppendQuad(quads, bar, Rect::Between(cache.SolidUv(), cache.SolidUv()), color);
            }
        }
    }
}

void TextPainter::AppendLetters(std::vector<QuadVertex>& quads, Color tint, GlyphLayer layer) const {
    Append(quads, {.layer = layer},
           [&](const LetterStyle& style) { return style.color.ToColor() * (style.ignoresTint ? Color::WHITE : tint); });
}

void TextPainter::AppendSilhouette(std::vector<QuadVertex>& quads, Color color, Vec2 offset, float outline, float drop,
                                   GlyphLayer layer) const {
    Append(quads, {offset, outline, drop, layer},
           [&](const LetterStyle& style) { return color.WithAlpha(color.a * style.color.ToColor().a); });
}

// The answer points into the layout's letters, so it holds until the layout is arranged again.
// Null if no letter is there.
const Letter* TextPainter::LetterAt(Vec2 point) const {
    for (const TextLayout::Line& line : _layout.Lines()) {
        const Vec2 corner = TopLeftOf(line);
        // Cells are one pitch high and centred on the letters, so those of neighbouring lines
        // meet. At font size 20 and spacing 4 they reach from 2 above the line's top to 22 below
        // it.
        const float bottom = corner.y - (_layout.FontSize() + _layout.LinePitch()) / 2;
        for (std::size_t index = line.first; index < line.end; ++index) {
            const Rect cell{corner.x + _layout.PlaceOf(index).x, bottom, WidthOf(index, line), _layout.LinePitch()};
            if (cell.Contains(point)) {
                return &_layout.LetterAt(index);
            }
        }
    }
    return nullptr;
}

Vec2 TextPainter::TopLeftOf(const TextLayout::Line& line) const {
    // The row comes from the address, so `line` must be an element of the layout's Lines() and not
    // a copy.
    const auto row = &line - _layout.Lines().data();
    return {_rect.x + (_rect.width - line.width) * _alignment, _top - row * _layout.LinePitch()};
}

/// Up to the next letter, so that underlines and links have no gaps.
float TextPainter::WidthOf(std::size_t letter, const TextLayout::Line& line) const {
    // The next place already includes spacing and kerning. The last letter ends at the line's
    // width, without spacing after it.
    return (letter + 1 < line.end ? _layout.PlaceOf(letter + 1).x : line.width) - _layout.PlaceOf(letter).x;
}

}  // namespace engine
