/*
 * Draws one atlas picture as a grid of slices. Build looks the picture up by name, has RimScale
 * decide how large its padding and border come out, and passes AppendSlices matching cut lines in
 * the label-like local space of the widget and in the texture. If the atlas, the picture or its
 * page is missing, no quads are added and the paint is empty.
 */
#include "engine/widgets/Sprite.h"

#include <glm/common.hpp>

#include "engine/assets/ContentMarks.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Texture.h"

namespace engine {

namespace {

Vec2 LowSide(const Insets& insets) {
    return Vec2(insets.left, insets.bottom);
}

Vec2 HighSide(const Insets& insets) {
    return Vec2(insets.right, insets.top);
}

/// Units for each pixel of a picture's padding and border. A sliced picture keeps `natural` until its rim no longer
/// fits, and then shrinks evenly so that round corners stay round. Along an axis with no border it stretches.
Vec2 RimScale(const AtlasSprite& picture, Vec2 size, float natural) {
    // With borders of 10 on the left and right and a natural scale of 1, a width of 40 keeps 1,
    // while a width of 10 gives 10 / 20 = 0.5, for both axes alike.
    const Vec2 border = LowSide(picture.border) + HighSide(picture.border);
    const Vec2 rim = border + LowSide(picture.padding) + HighSide(picture.padding);
    for (const int axis : {0, 1}) {
        // Negative padding can cancel the border, so the rim is checked before dividing by it.
        if (border[axis] > 0 && rim[axis] > 0) {
            natural = std::min(natural, size[axis] / rim[axis]);
        }
    }
    const Vec2 stretch = size / glm::max(Vec2(picture.PaddedWidth(), picture.PaddedHeight()), 1.0f);
    return {border.x > 0 ? natural : stretch.x, border.y > 0 ? natural : stretch.y};
}

}  // namespace

ENGINE_REGISTER(Sprite);

void Sprite::Describe(TypeBuilder<Sprite>& type) {
    type.Base<ImageWidget>()
        .Field("atlas", &Sprite::_atlas)
        .Field("sprite", &Sprite::_spriteName, NameOf{"sprite", "atlas"})
        .Field("borderScale", &Sprite::_borderScale);
}

void Sprite::SetSpriteName(std::string_view name) {
    if (_spriteName != name) {
        _spriteName = name;
        Rebuild();
    }
}

// The pointer leads into the atlas's own list and lasts no longer than that list stays unchanged.
const AtlasSprite* Sprite::Picture() const {
    return _atlas ? _atlas->Find(_spriteName) : nullptr;
}

glm::ivec2 Sprite::NaturalSize() const {
    const AtlasSprite* picture = Picture();
    if (!picture) {
        return {};
    }
    return {RoundToInt(picture->PaddedWidth() * _atlas->pixelSize),
            RoundToInt(picture->PaddedHeight() * _atlas->pixelSize)};
}

Widget::Paint Sprite::Build(std::vector<QuadVertex>& quads, Color tint) {
    const AtlasSprite* picture = Picture();
    const Ref<Texture> page = picture ? _atlas->PageOf(*picture) : nullptr;
    if (!page) {
        return {};
    }
    const Rect rect = LocalRect();
    const Vec2 scale = RimScale(*picture, rect.Size(), _atlas->pixelSize * _borderScale);
    // Positive padding moves the edge inwards. At a scale of 1, a left padding of -4 puts it 4
    // units outside the widget.
    const Vec2 low = rect.Min() + LowSide(picture->padding) * scale;
    const Vec2 high = rect.Max() - HighSide(picture->padding) * scale;

    const Vec2 texel = 1.0f / Vec2(page->Width(), page->Height());
    const Vec2 lowUv = Vec2(picture->x, picture->y) * texel;
    const Vec2 highUv = lowUv + Vec2(picture->width, picture->height) * texel;

    // From 0 to 100 with borders of 10 at 0.5 units per pixel, the lines are 0, 5, 95 and 100.
    // Without a border the inner lines fall on the outer ones and the side slices are empty.
    const auto lines = [&](Vec2 start, Vec2 end, Vec2 perPixel) {
        return std::array{start, start + LowSide(picture->border) * perPixel,
                          end - HighSide(picture->border) * perPixel, end};
    };
    AppendSlices(quads, {lines(low, high, scale), lines(lowUv, highUv, texel)}, tint);
    return {page};
}

}  // namespace engine
