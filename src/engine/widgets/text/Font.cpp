/*
 * Opens a font file on first use and answers glyphs, kerning, capital height and pixels from it.
 * Metrics are read in font units, divided by the em and multiplied by _scale, so callers merely
 * multiply them by a font size. Glyphs and kernings are kept in the Face after the first request.
 * The Face reads the bytes of _file in place, so they must stay put and unchanged while it exists.
 */
#include "engine/widgets/text/Font.h"

#include <array>
#include <unordered_map>

#include <freetype/freetype.h>
#include <freetype/ftadvanc.h>
#include <freetype/ftoutln.h>
#include <hb.h>

#include "engine/platform/Console.h"
#include "engine/reflect/TypeBuilder.h"

namespace engine {

namespace {

// Counts the fonts after the first: GlyphFor asks this font and at most four more.
constexpr int MAX_FALLBACKS = 4;  // Content could lead them in a circle.
constexpr float USUAL_CAPITAL_HEIGHT = 0.7f;
constexpr float OUTLINE_UNITS_PER_PIXEL = 64;
constexpr float MATRIX_ONE = 0x10000;

}  // namespace

/// FreeType draws the glyphs. HarfBuzz reads the kerning, which these days lies in tables that FreeType skips.
struct Font::Face {
    explicit Face(ByteView file) {
        if (FT_Init_FreeType(&library) != 0 || FT_New_Memory_Face(library, file.data(), file.size(), 0, &face) != 0) {
            return;
        }
        // READONLY makes HarfBuzz refer to the bytes rather than copy them, as FreeType does with
        // a memory face.
        hb_blob_t* blob = hb_blob_create(AsText(file).data(), file.size(), HB_MEMORY_MODE_READONLY, nullptr, nullptr);
        hb_face_t* tables = hb_face_create(blob, 0);
        shaper = hb_font_create(tables);
        // The font holds its own reference to the face, and the face to the blob, so both can be
        // let go here.
        hb_face_destroy(tables);
        hb_blob_destroy(blob);
    }
    Face(const Face&) = delete;
    Face& operator=(const Face&) = delete;
    ~Face() {
        hb_font_destroy(shaper);
        // This frees the face along with its library. Both handles may still be null if opening
        // failed, which the two calls tolerate.
        FT_Done_FreeType(library);
    }

    // ToEms divides by units_per_EM, so nothing may be measured before this holds.
    bool IsUsable() const { return face && FT_IS_SCALABLE(face) && face->units_per_EM > 0; }
    float ToEms(float fontUnits) const { return fontUnits / face->units_per_EM; }

    // Shapes the pair and takes how far the first advance departs from the glyph's normal one. In
    // a face of 1000 units, an advance of 1100 that is shaped to 1020 gives -0.08.
    float MeasureKerning(char32_t first, char32_t second) const {
        static constexpr hb_feature_t NO_LIGATURES{HB_TAG('l', 'i', 'g', 'a'), 0, 0, ~0u};
        const std::array<std::uint32_t, 2> pair{first, second};
        const std::unique_ptr<hb_buffer_t, decltype(&hb_buffer_destroy)> buffer(hb_buffer_create(), &hb_buffer_destroy);
        hb_buffer_add_utf32(buffer.get(), pair.data(), pair.size(), 0, pair.size());
        // Set before the guess, which fills in just what is unset. Left to right keeps the first
        // character's glyph first in the buffer.
        hb_buffer_set_direction(buffer.get(), HB_DIRECTION_LTR);
        hb_buffer_guess_segment_properties(buffer.get());
        hb_shape(shaper, buffer.get(), &NO_LIGATURES, 1);
        // If the two characters did not become two glyphs, the first advance says nothing about
        // the gap between them.
        if (hb_buffer_get_length(buffer.get()) != pair.size()) {
            return 0;
        }
        const hb_codepoint_t glyph = hb_buffer_get_glyph_infos(buffer.get(), nullptr)->codepoint;
        const hb_position_t advance = hb_buffer_get_glyph_positions(buffer.get(), nullptr)->x_advance;
        return ToEms(advance - hb_font_get_glyph_h_advance(shaper, glyph));
    }

    FT_Library library = nullptr;
    FT_Face face = nullptr;
    hb_font_t* shaper = nullptr;
    std::unordered_map<char32_t, Glyph> glyphs;
    std::unordered_map<std::uint64_t, float> kernings;
};

ENGINE_REGISTER(Font);

void Font::Describe(TypeBuilder<Font>& type) {
    type.Base<Asset>().Field("file", &Font::_file).Field("scale", &Font::_scale).Field("fallback", &Font::_fallback);
}

// The temporary Face has a FreeType library of its own and shares no state with opened fonts.
bool Font::CanRead(ByteView file) {
    return Face(file).IsUsable();
}

Font::Font() = default;

Font::Font(Bytes file) : _file(std::move(file)) {}

// Defined here because deleting the Face needs its complete type, which the header lacks.
Font::~Font() = default;

Glyph Font::GlyphFor(char32_t character) const {
    const Font* font = this;
    for (int tried = 0; font && tried <= MAX_FALLBACKS; ++tried, font = font->_fallback.Get()) {
        // Index 0 means that the face lacks the character. A damaged font answers 0 too, so the
        // search passes on to its fallback.
        if (const Glyph glyph = font->OwnGlyph(character); glyph.index != 0) {
            return glyph;
        }
    }
    return OwnGlyph(character);
}

float Font::Kerning(char32_t first, char32_t second) const {
    Face* face = Opened();
    if (!face) {
        return 0;
    }
    // The pair is packed into one key, the first character in the upper 32 bits, so that AV and VA
    // stay apart.
    const auto [entry, isNew] = face->kernings.try_emplace(std::uint64_t(first) << 32 | second);
    if (isNew) {
        entry->second = face->MeasureKerning(first, second) * _scale;
    }
    return entry->second;
}

float Font::CapitalHeight() const {
    const Face* face = Opened();
    hb_glyph_extents_t extents{};
    const bool known = face && hb_font_get_glyph_extents(face->shaper, OwnGlyph(U'H').index, &extents);
    // y_bearing is the height of the H above the baseline. Without a usable face or extents, the
    // usual height stands in.
    return (known ? face->ToEms(extents.y_bearing) : USUAL_CAPITAL_HEIGHT) * _scale;
}

GlyphImage Font::Rasterize(unsigned index, float width, float height) const {
    const Face* face = Opened();
    if (!face || FT_Load_Glyph(face->face, index, FT_LOAD_NO_SCALE) != 0) {
        return {};
    }
    // Gives a 16.16 factor from font units to 64ths of a pixel. At size 32, scale 1 and 2048 units
    // per em it is 32 * 64 / 2048 = 1.0, or 0x10000.
    const auto factor = [&](float size) {
        return static_cast<FT_Fixed>(face->ToEms(size * _scale * OUTLINE_UNITS_PER_PIXEL) * MATRIX_ONE);
    };
    const FT_Matrix toPixels{factor(width), 0, 0, factor(height)};
    // The slot belongs to the face, and the next load overwrites it. Its pixels are therefore
    // copied into an image below.
    const FT_GlyphSlot slot = face->face->glyph;
    FT_Outline_Transform(&slot->outline, &toPixels);
    if (FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) != 0) {
        return {};
    }

    const FT_Bitmap& bitmap = slot->bitmap;
    Image image(bitmap.width, bitmap.rows);
    for (int y = 0; y < image.Height(); ++y) {
        const std::uint8_t* coverage = bitmap.buffer + y * bitmap.pitch;
        for (Color32& pixel : image.Row(y)) {
            pixel = {255, 255, 255, *coverage++};
        }
    }
    // FreeType's first row is the top one, while `bottom` counts upward from the baseline. With
    // bitmap_top 20 and 25 rows, the image starts at -5.
    image.FlipRows();
    return {std::move(image), slot->bitmap_left, slot->bitmap_top - static_cast<int>(bitmap.rows)};
}

Font::Face* Font::Opened() const {
    if (!_face) {
        _face = std::make_unique<Face>(_file);
        // An unusable Face is kept as well, so the error is logged once and not at every call.
        if (!_face->IsUsable()) {
            Console::Error("The font '" + Name() + "' is damaged.");
        }
    }
    return _face->IsUsable() ? _face.get() : nullptr;
}

Glyph Font::OwnGlyph(char32_t character) const {
    Face* face = Opened();
    if (!face) {
        return {this};
    }
    const auto [entry, isNew] = face->glyphs.try_emplace(character);
    if (isNew) {
        const unsigned index = FT_Get_Char_Index(face->face, character);
        // Stays 0 if FreeType cannot tell the advance.
        FT_Fixed advance = 0;
        FT_Get_Advance(face->face, index, FT_LOAD_NO_SCALE, &advance);
        entry->second = {this, index, face->ToEms(advance) * _scale};
    }
    return entry->second;
}

}  // namespace engine
