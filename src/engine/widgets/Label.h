#pragma once

#include <memory>

#include "engine/widgets/Widget.h"

namespace engine {

class Font;
class TextLayout;
class TextPainter;

/// What gives way when a text does not fit: the font size, the end of the text, both sides of the label, or its height.
ENGINE_ENUM(TextOverflow, Shrink, Clamp, Resize, ResizeHeight);
/// `Automatic` follows the pivot, which also decides where the text stands vertically.
ENGINE_ENUM(TextAlignment, Automatic, Left, Centre, Right);
ENGINE_ENUM(TextEffect, None, Shadow, Outline);

/// Text, wrapped at blanks and drawn at the screen's own resolution. A line is as high as the font size.
///
/// | markup | does |
/// |---|---|
/// | `[RRGGBB]`, `[RRGGBBAA]`, `[-]` | starts a colour, which the label's multiplies; goes back to the one before |
/// | `[c]`...`[/c]` | leaves the label's colour out of it |
/// | `[u]`...`[/u]`, `[sub]`...`[/sub]` | underlines; sets small and low |
/// | `[url=ADDRESS]`...`[/url]` | makes a link |
///
/// Anything else in brackets is text.
class Label : public Widget {
public:
    static void Describe(TypeBuilder<Label>& type);

    Label();
    ~Label() override;

    const std::string& Text() const { return _text; }
    void SetText(std::string_view text);
    bool UsesMarkup() const { return _markup; }
    void SetUsesMarkup(bool markup) { ChangeLayout(_markup, markup); }

    /// Without a font nothing is printed.
    Ref<Font> GetFont() const { return _font; }
    void SetFont(Ref<Font> font) { ChangeLayout(_font, font); }
    int FontSize() const { return _fontSize; }
    void SetFontSize(int size) { ChangeLayout(_fontSize, size); }
    /// Extra units between letters (x) and lines (y).
    Vec2 Spacing() const { return _spacing; }
    void SetSpacing(Vec2 spacing) { ChangeLayout(_spacing, spacing); }

    TextOverflow Overflow() const { return _overflow; }
    void SetOverflow(TextOverflow overflow) { ChangeLayout(_overflow, overflow); }
    /// 0 for no limit.
    int MaxLines() const { return _maxLines; }
    void SetMaxLines(int lines) { ChangeLayout(_maxLines, lines); }
    /// Lines of about one length, where a text that wraps would leave its last line short.
    bool Balanced() const { return _balanced; }
    void SetBalanced(bool balanced) { ChangeLayout(_balanced, balanced); }
    TextAlignment Alignment() const { return _alignment; }
    void SetAlignment(TextAlignment alignment) { Change(_alignment, alignment); }

    TextEffect Effect() const { return _effect; }
    void SetEffect(TextEffect effect) { Change(_effect, effect); }
    Color EffectColor() const { return _effectColor; }
    void SetEffectColor(Color color) { Change(_effectColor, color); }
    /// A shadow falls this far right and down. An outline is x thick, and y thick underneath.
    Vec2 EffectDistance() const { return _effectDistance; }
    void SetEffectDistance(Vec2 distance) { Change(_effectDistance, distance); }

    /// The room that the text takes, without its effect.
    Vec2 PrintedSize() const;
    /// The text with a line feed wherever it is wrapped, and without the end that did not fit. Markup stays in.
    std::string FinalText() const;
    /// What can be read: the same without markup.
    std::string ReadableText() const;
    /// The font size after shrinking.
    int FinalFontSize() const;
    /// Whether the end of the text is missing.
    bool IsCutShort() const;

    /// The address of the link at a point, or empty.
    std::string LinkAt(Vec3 worldPoint) const;

private:
    struct Print;

    template <class Field>
    void ChangeLayout(Field& field, const Field& value) {
        if (field != value) {
            field = value;
            LayOutAgain();
        }
    }

    Paint Build(std::vector<QuadVertex>& quads, Color tint) override;
    bool IsBuildOutdated() override;
    bool SnapsToPixels() const override { return true; }
    glm::ivec2 FittedSize(glm::ivec2 given) const override;

    void LayOutAgain();
    const TextLayout& LayoutIn(glm::ivec2 size) const;
    const TextLayout& Layout() const { return LayoutIn(Size()); }
    TextPainter Painter(float density) const;
    float GlyphDensity() const;
    bool IsComposed() const;

    std::string _text;
    bool _markup = true;
    Ref<Font> _font;
    int _fontSize = 16;
    Vec2 _spacing;
    TextOverflow _overflow = TextOverflow::Shrink;
    int _maxLines = 0;
    bool _balanced = false;
    TextAlignment _alignment = TextAlignment::Automatic;
    TextEffect _effect = TextEffect::None;
    Color _effectColor = Color::BLACK;
    Vec2 _effectDistance{1};

    std::unique_ptr<Print> _print;
};

}  // namespace engine
