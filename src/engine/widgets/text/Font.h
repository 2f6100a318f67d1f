#pragma once

#include <memory>

#include "engine/assets/Asset.h"
#include "engine/render/Image.h"

namespace engine {

class Font;

/// Lengths are fractions of the font size.
struct Glyph {
    const Font* font = nullptr;  ///< The one that has it: perhaps a fallback.
    unsigned index = 0;
    float advance = 0;
};

/// White, with the shape in its alpha.
struct GlyphImage {
    Image image;
    int left = 0;  ///< Pixels from the pen to the image's edges.
    int bottom = 0;
};

/// An OpenType or TrueType face. A damaged one logs an error and prints nothing. Main thread only.
class Font : public Asset {
public:
    static void Describe(TypeBuilder<Font>& type);

    /// Whether the bytes are a scalable font. For any thread.
    static bool CanRead(ByteView file);

    Font();
    explicit Font(Bytes file);
    ~Font() override;

    /// From the fallbacks if this lacks it; the face's sign for a missing character if they all do.
    Glyph GlyphFor(char32_t character) const;
    /// What to add to the gap between two characters, as a fraction of the font size.
    float Kerning(char32_t first, char32_t second) const;
    /// Of a capital letter, as a fraction of the font size.
    float CapitalHeight() const;

    /// At a font size in pixels, which may differ across and up.
    GlyphImage Rasterize(unsigned index, float width, float height) const;

private:
    struct Face;

    /// Null if the file is damaged.
    Face* Opened() const;
    Glyph OwnGlyph(char32_t character) const;

    Bytes _file;
    float _scale = 1;  ///< Em over font size, to make faces look equally large.
    Ref<Font> _fallback;

    mutable std::unique_ptr<Face> _face;
};

}  // namespace engine
