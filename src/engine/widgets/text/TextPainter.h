#pragma once

#include "engine/render/QuadBatch.h"
#include "engine/widgets/text/GlyphCache.h"
#include "engine/widgets/text/TextLayout.h"

namespace engine {

/// Stands a laid-out text in a widget's space, and makes its quads.
class TextPainter {
public:
    /// `pivot` says where the text stands vertically in `rect`, and `alignment` where its lines do, each from 0 to 1.
    /// `density` is pixels per unit.
    TextPainter(const TextLayout& layout, const Font& font, const Rect& rect, float pivot, float alignment,
                float density);

    /// `layer` is `Fill` over a silhouette drawn as `Rim`.
    void AppendLetters(std::vector<QuadVertex>& quads, Color tint, GlyphLayer layer = GlyphLayer::Whole) const;
    /// The letters in one colour: moved by `offset`, grown by `outline` all round and by `drop` more downward.
    void AppendSilhouette(std::vector<QuadVertex>& quads, Color color, Vec2 offset, float outline, float drop,
                          GlyphLayer layer = GlyphLayer::Whole) const;

    /// Null if the point is on none.
    const Letter* LetterAt(Vec2 point) const;

private:
    struct Stroke {
        Vec2 offset;
        float outline = 0;
        float drop = 0;
        GlyphLayer layer = GlyphLayer::Whole;
    };

    template <class ColorOf>
    void Append(std::vector<QuadVertex>& quads, const Stroke& stroke, const ColorOf& colorOf) const;
    Vec2 TopLeftOf(const TextLayout::Line& line) const;
    float WidthOf(std::size_t letter, const TextLayout::Line& line) const;
    float OnPixel(float units) const { return std::round(units * _density) / _density; }

    const TextLayout& _layout;
    Rect _rect;
    float _top;
    float _alignment;
    float _density;
    float _baselineDrop;  ///< From the top of a line.
};

}  // namespace engine
