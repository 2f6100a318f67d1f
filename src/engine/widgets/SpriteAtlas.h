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
};

/// Many named pictures on one texture.
class SpriteAtlas : public Asset {
public:
    static void Describe(TypeBuilder<SpriteAtlas>& type);

    /// Null if there is none.
    const AtlasSprite* Find(std::string_view name) const;

    Ref<Texture> texture;
    float pixelSize = 1;  ///< In units.
    std::vector<AtlasSprite> sprites;
};

}  // namespace engine
