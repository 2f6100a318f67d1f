/*
 * Draws glyphs on demand and packs them into one shared texture. Get rounds the style to a key,
 * and on a miss it has the font rasterize the glyph, grows or rims it, premultiplies it and stores
 * it on a shelf. When no shelf has room, the cache is emptied and the generation goes up, which
 * voids all coordinates handed out before. BeginFrame must run every frame, as it renews the
 * permission to start over at full size.
 */
#include "engine/widgets/text/GlyphCache.h"

#include <algorithm>

#include "engine/runtime/FirstUse.h"

namespace engine {

namespace {

// The first time the texture fills up, it goes straight from this side to LAST_SIDE, and it does
// not shrink again.
constexpr int FIRST_SIDE = 1024;
constexpr int LAST_SIDE = 2048;
constexpr int SHELF_STEP = 8;
constexpr int SOLID_SIDE = 4;
constexpr float STEPS_PER_PIXEL = 4;  ///< Sizes that are closer than one step share their images.
constexpr Color32 EMPTY{0, 0, 0, 0};

/// Baselines lie on whole pixels but pens do not. Below this size, glyphs are stored twice as wide to stay crisp.
constexpr float WIDENED_BELOW = 48;

constinit FirstUse<GlyphCache> shared;

/// The shape, grown by sweeping a disc along its rim and downward. Unlike stroking the curves, this has no trouble with
/// counters that close up.
GlyphImage Outlined(const GlyphImage& glyph, float radius, float drop) {
    const Image& shape = glyph.image;
    const int reach = CeilToInt(radius);
    // The lower margin also holds the drop. With radius 1.5 and drop 2, a shape of 10 by 12
    // becomes 14 by 18: 2 on the left, right and top, 4 below.
    const int below = CeilToInt(radius + drop);
    Image grown(shape.Width() + 2 * reach, shape.Height() + reach + below, EMPTY);

    const auto coverageAt = [&](int x, int y) {
        // Outside counts as empty, so shape pixels at the image's border are treated as rim.
        return x < 0 || y < 0 || x >= shape.Width() || y >= shape.Height() ? 0 : shape.Row(y)[x].a;
    };
    const auto sweep = [&](int x, int y, float coverage) {
        for (int up = -below; up <= reach; ++up) {
            // The distance to a vertical stretch from 0 down to -drop, not to a point. With drop
            // 2, rows 0 to -2 give 0, row -4 gives -2 and row 1 gives 1.
            const float rise = up - Clamp<float>(up, -drop, 0);
            for (int across = -reach; across <= reach; ++across) {
                // Fades over one pixel at the disc's edge: with radius 2 and full coverage, a
                // distance of 2.5 gives 0.5. One pixel beyond the margins it would be 0, so
                // nothing is cut off.
                const float alpha = Clamp01(radius + coverage - std::sqrt(across * across + rise * rise));
                std::uint8_t& pixel = grown.Row(y + below + up)[x + reach + across].a;
                // The maximum keeps overlapping discs from adding up, and makes their order
                // irrelevant.
                pixel = std::max(pixel, static_cast<std::uint8_t>(alpha * 255));
            }
        }
    };
    for (int y = 0; y < shape.Height(); ++y) {
        for (int x = 0; x < shape.Width(); ++x) {
            const int coverage = coverageAt(x, y);
            // A full pixel among four full neighbours lies inside, where the discs of the rim add
            // nothing. Skipping its sweep saves most of the work in large shapes.
            if (std::min({coverage, coverageAt(x - 1, y), coverageAt(x + 1, y), coverageAt(x, y - 1),
                          coverageAt(x, y + 1)}) == 255) {
                grown.Row(y + below)[x + reach].a = 255;
            } else if (coverage > 0) {
                sweep(x, y, coverage / 255.0f);
            }
        }
    }
    // Moved back by the margins, so that the shape stays where it was relative to the pen.
    return {std::move(grown), glyph.left - reach, glyph.bottom - below};
}

/// From white with the shape in its alpha to the texture's premultiplied colours.
void Premultiply(Image& image, GlyphLayer layer) {
    for (Color32& pixel : image.Pixels()) {
        // Reads the alpha alone, as grown images are not white but black.
        pixel = {pixel.a, pixel.a, pixel.a, layer == GlyphLayer::Fill ? std::uint8_t{0} : pixel.a};
    }
}

/// The grown shape, covering as the letter over its outline does, with the colour of the outline's part alone.
GlyphImage Rimmed(const GlyphImage& glyph, float radius, float drop) {
    GlyphImage rim = Outlined(glyph, radius, drop);
    Premultiply(rim.image, GlyphLayer::Rim);
    const int right = glyph.left - rim.left;
    const int up = glyph.bottom - rim.bottom;
    for (int y = 0; y < glyph.image.Height(); ++y) {
        for (int x = 0; x < glyph.image.Width(); ++x) {
            const int letter = glyph.image.Row(y)[x].a;
            Color32& pixel = rim.image.Row(y + up)[x + right];
            // Lays the letter over the rim, rounded. A letter of 100 over a rim of 200 covers 100
            // + 122 = 222. The colour is 122, and the fill later adds the other 100.
            const int cover = letter + ((255 - letter) * pixel.a + 127) / 255;
            const auto outline = static_cast<std::uint8_t>(cover - letter);
            pixel = {outline, outline, outline, static_cast<std::uint8_t>(cover)};
        }
    }
    return rim;
}

}  // namespace

GlyphCache& GlyphCache::Shared() {
    return *shared;
}

void GlyphCache::BeginFrame() {
    // A restart for lost pixels, just below, does not use up the one that a full texture is
    // allowed in this frame.
    _hasStartedOver = false;
    if (_texture && _texture->HasLostPixels()) {
        StartOver(_texture->Width());
    }
}

Ref<Texture> GlyphCache::GetTexture() {
    if (!_texture) {
        _texture = PastedTexture::Create(FIRST_SIDE, FIRST_SIDE);
        _texture->SetPremultiplied(true);
        // Needs _texture to be set already, since it clears it and stores the white block.
        StartOver(FIRST_SIDE);
    }
    return _texture;
}

CachedGlyph GlyphCache::Get(const Glyph& glyph, const GlyphStyle& style) {
    GetTexture();
    const auto steps = [](float pixels) { return RoundToInt(pixels * STEPS_PER_PIXEL); };
    // glyph.font is dereferenced, so it must not be null.
    const Key key{.font = glyph.font->Id(),
                  .index = glyph.index,
                  .size = steps(style.size),
                  .outline = steps(style.outline),
                  .drop = steps(style.drop),
                  .layer = style.layer};
    if (const auto found = _glyphs.find(key); found != _glyphs.end()) {
        return found->second;
    }

    // Taken from the key and not from the style, so that the image does not depend on who asked
    // first. A size of 17.1 is 68 steps and is drawn at 17.
    const float size = key.size / STEPS_PER_PIXEL;
    const bool isOutlined = key.outline > 0 || key.drop > 0;
    // A fill and its rim come from rasters of one width, so that their soft edges add up to the whole.
    const float widening = size < WIDENED_BELOW && !isOutlined && key.layer == GlyphLayer::Whole ? 2 : 1;
    GlyphImage drawn = glyph.font->Rasterize(glyph.index, size * widening, size);
    if (drawn.image.Pixels().empty()) {
        // Blank glyphs, such as a space, are remembered too and not rasterized again.
        return _glyphs[key] = {};
    }
    const float outline = key.outline / STEPS_PER_PIXEL;
    const float drop = key.drop / STEPS_PER_PIXEL;
    if (isOutlined && key.layer == GlyphLayer::Rim) {
        drawn = Rimmed(drawn, outline, drop);
    } else {
        if (isOutlined) {
            drawn = Outlined(drawn, outline, drop);
        }
        Premultiply(drawn.image, key.layer);
    }

    std::optional<Rect> uv = Store(drawn.image);
    // Ends after two restarts at most: one that enlarges the texture and one at full size.
    while (!uv && MakeRoom()) {
        uv = Store(drawn.image);
    }
    if (!uv) {
        // Not remembered, so a later call tries again.
        return {};
    }
    // The place includes the empty frame that Store's coordinates include. Widened images are
    // halved again: left 6 and width 20 give 2.5 to 13.5.
    const Vec2 corner(drawn.left - 1, drawn.bottom - 1);
    const Vec2 extent(drawn.image.Width() + 2, drawn.image.Height() + 2);
    return _glyphs[key] = {Rect::Between(corner / Vec2(widening, 1), (corner + extent) / Vec2(widening, 1)), *uv};
}

Vec2 GlyphCache::SolidUv() {
    GetTexture();
    return _solidUv;
}

void GlyphCache::StartOver(int side) {
    ++_generation;
    _glyphs.clear();
    _shelves.clear();
    _texture->Clear(side, side);
    // Store needs the cleared shelves and the new side. It cannot fail here, as the framed block
    // takes 6 pixels of an empty texture. The centre lies far enough inside to be pure white.
    _solidUv = Store(Image(SOLID_SIDE, SOLID_SIDE, Color32::From(Color::WHITE)))->Centre();
}

bool GlyphCache::MakeRoom() {
    // Growing to LAST_SIDE leaves the flag alone, so one more restart remains in the same frame.
    if (_texture->Width() == LAST_SIDE && std::exchange(_hasStartedOver, true)) {
        return false;
    }
    StartOver(LAST_SIDE);
    return true;
}

/// Answers the image's coordinates with an empty pixel all round, into which its edges fade.
std::optional<Rect> GlyphCache::Store(const Image& image) {
    const int side = _texture->Width();
    const Vec2 framed(image.Width() + 2, image.Height() + 2);
    // Rounded up so that glyphs of similar height share shelves: an image 13 high is framed to 15
    // and goes on a shelf of 16.
    const int height = CeilToInt(framed.y / SHELF_STEP) * SHELF_STEP;

    auto shelf = std::ranges::find_if(
        _shelves, [&](const Shelf& other) { return other.height == height && other.used + framed.x <= side; });
    if (shelf == _shelves.end()) {
        const int bottom = _shelves.empty() ? 0 : _shelves.back().bottom + _shelves.back().height;
        if (bottom + height > side || framed.x > side) {
            return std::nullopt;
        }
        // `shelf` is the end here, so shelves stay in order from the bottom up and the last one
        // tells where the next begins.
        shelf = _shelves.insert(shelf, {bottom, height});
    }

    const Vec2 corner(shelf->used, shelf->bottom);
    _texture->Paste(image, shelf->used + 1, shelf->bottom + 1);
    shelf->used += image.Width() + 2;
    return Rect::Between(corner / Vec2(side), (corner + framed) / Vec2(side));
}

}  // namespace engine
