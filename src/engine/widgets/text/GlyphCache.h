#pragma once

#include <map>

#include "engine/math/Geometry.h"
#include "engine/render/PastedTexture.h"
#include "engine/widgets/text/Font.h"

namespace engine {

/// Which part of a glyph an image holds. An outlined glyph that is faded is drawn as its rim and then its fill, which
/// together cover the ground as the opaque glyph does, so that the outline never shows through the letter.
enum class GlyphLayer {
    Whole,  ///< The shape, or the shape grown: letters, and outlines under opaque letters.
    Rim,    ///< Covers as the outline and the letter together, but gives only the outline's share of colour.
    Fill,   ///< The letter's colour, added without covering: it goes over its own rim.
};

/// How a glyph is to be drawn, in pixels.
struct GlyphStyle {
    float size = 0;
    float outline = 0;  ///< How far the shape is grown all round...
    float drop = 0;     ///< ...and how much farther downward.
    GlyphLayer layer = GlyphLayer::Whole;
};

struct CachedGlyph {
    Rect place;  ///< In pixels, from the pen.
    Rect uv;
};

/// One texture for all fonts and sizes, so that any texts can share a draw. When it is full it starts over empty. Its
/// colours are premultiplied, as a fill adds colour without covering.
class GlyphCache {
public:
    static GlyphCache& Shared();

    /// Changes when it starts over: what it answered before is then void.
    int Generation() const { return _generation; }
    /// At its full size it starts over once a frame at most, and leaves out what still does not fit. It starts over
    /// too when the GL context that held its glyphs is gone.
    void BeginFrame();

    Ref<Texture> GetTexture();
    CachedGlyph Get(const Glyph& glyph, const GlyphStyle& style);
    /// A point of the texture that is plain white.
    Vec2 SolidUv();

private:
    struct Key {
        InstanceId font = 0;
        unsigned index = 0;
        int size = 0;
        int outline = 0;
        int drop = 0;
        GlyphLayer layer = GlyphLayer::Whole;

        auto operator<=>(const Key&) const = default;
    };

    /// A row of images of about one height.
    struct Shelf {
        int bottom = 0;
        int height = 0;
        int used = 0;
    };

    void StartOver(int side);
    bool MakeRoom();
    std::optional<Rect> Store(const Image& image);

    Ref<PastedTexture> _texture;
    std::map<Key, CachedGlyph> _glyphs;
    std::vector<Shelf> _shelves;
    Vec2 _solidUv;
    int _generation = 0;
    bool _hasStartedOver = false;
};

}  // namespace engine
