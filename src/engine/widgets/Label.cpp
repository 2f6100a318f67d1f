/*
 * Arranges a text when its layout is first asked for, keeps the result, and turns it into quads of
 * glyphs. A setter that affects wrapping drops the kept frame through LayOutAgain, and the next
 * LayoutIn arranges anew. Build notes the glyph generation, density and composition that it
 * painted with, and IsBuildOutdated later compares them with the present ones.
 */
#include "engine/widgets/Label.h"

#include <glm/geometric.hpp>

#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Display.h"
#include "engine/scene/Transform.h"
#include "engine/widgets/WidgetRoot.h"
#include "engine/widgets/text/TextPainter.h"

namespace engine {

namespace {

constexpr float UNNOTICED_MAGNIFICATION = 1.25f;
constexpr float MAGNIFICATION_STEP = 0.5f;
constexpr float LARGEST_GLYPH = 320;  ///< Pixels. Larger text is magnified.

}  // namespace

// Const methods such as LayoutIn write here, which works because a unique_ptr does not pass its
// constness on to what it points at.
struct Label::Print {
    TextLayout layout;
    std::optional<TextFrame> frame;  ///< None: the layout is out of date.

    // What the quads were made for.
    int glyphGeneration = 0;
    float density = 0;
    std::uint32_t nodeVersion = 0;
    int screenHeight = 0;
    bool isComposed = false;
};

ENGINE_REGISTER(Label);

void Label::Describe(TypeBuilder<Label>& type) {
    type.Base<Widget>()
        .Field("text", &Label::_text)
        .Field("markup", &Label::_markup)
        .Field("font", &Label::_font)
        .Property("fontSize", &Label::FontSize, &Label::SetFontSize)
        .Property("spacing", &Label::Spacing, &Label::SetSpacing)
        .Field("overflow", &Label::_overflow)
        .Field("maxLines", &Label::_maxLines)
        .Field("balanced", &Label::_balanced)
        .Field("alignment", &Label::_alignment)
        .Property("effect", &Label::Effect, &Label::SetEffect)
        .Property("effectColor", &Label::EffectColor, &Label::SetEffectColor)
        .Property("effectDistance", &Label::EffectDistance, &Label::SetEffectDistance);
}

Label::Label() : _print(std::make_unique<Print>()) {}

Label::~Label() = default;

void Label::SetText(std::string_view text) {
    if (_text != text) {
        _text = text;
        LayOutAgain();
    }
}

Vec2 Label::PrintedSize() const {
    return Layout().Size();
}

std::string Label::FinalText() const {
    return Layout().FinalText();
}

std::string Label::ReadableText() const {
    return Layout().ReadableText();
}

int Label::FinalFontSize() const {
    return Layout().FontSize();
}

bool Label::IsCutShort() const {
    return Layout().IsCutShort();
}

std::string Label::LinkAt(Vec3 worldPoint) const {
    const Letter* letter = _font ? Painter(1).LetterAt(Node().PointToLocal(worldPoint)) : nullptr;
    return std::string(letter ? letter->style.link : "");
}

Widget::Paint Label::Build(std::vector<QuadVertex>& quads, Color tint) {
    GlyphCache& cache = GlyphCache::Shared();
    const Ref<Texture> texture = cache.GetTexture();
    // Noted before the font is checked, or a label without one would keep an old generation and
    // count as outdated at each check.
    _print->glyphGeneration = cache.Generation();
    _print->density = GlyphDensity();
    if (!_font) {
        return {};
    }

    const TextPainter painter = Painter(_print->density);
    _print->isComposed = IsComposed();
    if (_effect == TextEffect::Shadow) {
        // The distance counts downwards and the label's space upwards, so (2, 3) becomes an offset
        // of (2, -3). The silhouette goes in ahead of the letters to lie beneath them.
        painter.AppendSilhouette(quads, _effectColor, _effectDistance * Vec2(1, -1), 0, 0);
    } else if (_effect == TextEffect::Outline) {
        // (1, 3) gives a thickness of 1 and 2 more underneath; (2, 1) gives 2 and nothing more.
        const float thickness = std::abs(_effectDistance.x);
        painter.AppendSilhouette(quads, _effectColor, {}, thickness, std::max(_effectDistance.y - thickness, 0.0f),
                                 _print->isComposed ? GlyphLayer::Rim : GlyphLayer::Whole);
    }
    painter.AppendLetters(quads, tint, _print->isComposed ? GlyphLayer::Fill : GlyphLayer::Whole);
    return {texture};
}

bool Label::IsBuildOutdated() {
    // Both remembered values are renewed here, ahead of the return, where a short circuit could
    // skip them. The density is worked out only if one has changed.
    const bool hasMoved = std::exchange(_print->nodeVersion, Node().Version()) != Node().Version();
    const bool hasNewScreen = std::exchange(_print->screenHeight, Display::Height()) != Display::Height();
    return _print->glyphGeneration != GlyphCache::Shared().Generation() || _print->isComposed != IsComposed() ||
           ((hasMoved || hasNewScreen) && _print->density != GlyphDensity());
}

/// Whether the outline and the letters are composed into one layer before they are faded. Opaque, they are simply
/// drawn one over the other, which leaves them exactly as they were.
bool Label::IsComposed() const {
    return _effect == TextEffect::Outline && PlacedAlpha() < 1;
}

glm::ivec2 Label::FittedSize(glm::ivec2 given) const {
    if (_overflow != TextOverflow::Resize && _overflow != TextOverflow::ResizeHeight) {
        return given;
    }
    // With ResizeHeight, a given width of 100 and a print of 92.5 by 47.3, the answer is 100 by
    // 48: rounding up keeps the text inside.
    const Vec2 printed = LayoutIn(given).Size();
    return {_overflow == TextOverflow::Resize ? CeilToInt(printed.x) : given.x, CeilToInt(printed.y)};
}

void Label::LayOutAgain() {
    // The frame must go, since it holds neither text, markup nor font: LayoutIn would find equal
    // frames and keep the old layout.
    _print->frame.reset();
    Rebuild();
    Refit();
}

const TextLayout& Label::LayoutIn(glm::ivec2 size) const {
    const bool growsWider = _overflow == TextOverflow::Resize;
    const bool growsHigher = growsWider || _overflow == TextOverflow::ResizeHeight;
    // Infinity equals itself, so a side that grows can change size without a new arrangement.
    const TextFrame frame{
        .size = Vec2(growsWider ? INFINITY : size.x, growsHigher ? INFINITY : size.y),
        .fontSize = _fontSize,
        .spacing = _spacing,
        .maxLines = _maxLines,
        .shrinks = _overflow == TextOverflow::Shrink,
        .balanced = _balanced,
    };
    if (_print->frame != frame) {
        _print->frame = frame;
        _print->layout.Arrange(_text, _markup, _font.Get(), frame);
    }
    return _print->layout;
}

TextPainter Label::Painter(float density) const {
    const Vec2 pivot = PivotFraction(GetPivot());
    // Left, Centre and Right give 0, 0.5 and 1, so this depends on their order in the enum. For
    // Automatic the result is unused.
    const float chosen = (static_cast<int>(_alignment) - static_cast<int>(TextAlignment::Left)) / 2.0f;
    return {Layout(), *_font, LocalRect(), pivot.y, _alignment == TextAlignment::Automatic ? pivot.x : chosen, density};
}

/// Pixels per unit. It follows the label's scale only in coarse steps, so that a bouncing popup draws no new glyphs.
float Label::GlyphDensity() const {
    const Ref<WidgetRoot> root = WidgetRoot::Above(Node());
    const auto heightOfUnit = [](const Transform& node) { return glm::length(Vec3(node.LocalToWorld()[1])); };
    const float scale = root ? heightOfUnit(Node()) / heightOfUnit(root->Node()) : 1;
    // A scale of 1.2 or 0.5 gives 1, and 1.3 gives ceil(2.6) * 0.5 = 1.5.
    const float steps =
        scale > UNNOTICED_MAGNIFICATION ? std::ceil(scale / MAGNIFICATION_STEP) * MAGNIFICATION_STEP : 1;
    // At font size 40 the cap is 320 / 40 = 8 pixels per unit; a size of 0 counts as 1 to avoid
    // dividing by zero.
    return std::min(steps / (root ? root->UnitsPerPixel() : 1), LARGEST_GLYPH / std::max(_fontSize, 1));
}

}  // namespace engine
