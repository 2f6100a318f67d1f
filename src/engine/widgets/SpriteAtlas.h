#pragma once

#include <string_view>
#include <vector>

#include "engine/assets/Asset.h"

namespace engine {

class Texture;

/// A distance at each edge of a rectangle.
struct Insets {
    static void Describe(TypeBuilder<Insets>& type);

    int left = 0;
    int bottom = 0;
    int right = 0;
    int top = 0;

    bool operator==(const Insets&) const = default;
};

/// One picture of an atlas. Everything is in the atlas's pixels.
struct AtlasSprite {
    static void Describe(TypeBuilder<AtlasSprite>& type);

    int PaddedWidth() const { return width + padding.left + padding.right; }
    int PaddedHeight() const { return height + padding.bottom + padding.top; }

    std::string name;
    int x = 0;  ///< Of the bottom left corner.
    int y = 0;
    int width = 0;
    int height = 0;
    Insets border;   ///< The rim that keeps its size when the sprite is stretched.
    Insets padding;  ///< Empty room around it that counts in its size. Where negative, it overhangs its widget.
    int page = 0;    ///< Which of the atlas's textures it lies on.
};

/// Many named pictures on one texture, or on a few pages. A baked page stays compressed until one of its pictures is
/// drawn, so pictures that few screens show can share a page and cost little memory elsewhere.
class SpriteAtlas : public Asset {
public:
    static void Describe(TypeBuilder<SpriteAtlas>& type);

    /// Null if there is none.
    const AtlasSprite* Find(std::string_view name) const;
    /// The texture that the picture lies on; null if its page is missing.
    Ref<Texture> PageOf(const AtlasSprite& sprite) const;

    Ref<Texture> texture;                  ///< Page 0.
    std::vector<Ref<Texture>> laterPages;  ///< Pages 1 and on.
    float pixelSize = 1;                   ///< In units.
    std::vector<AtlasSprite> sprites;
};

}  // namespace engine
