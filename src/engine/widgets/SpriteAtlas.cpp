/*
 * Describes an atlas to the reflection system and answers two lookups: Find goes from a name to a
 * picture, and PageOf from that picture to its texture. Both return null when there is no match.
 */
#include "engine/widgets/SpriteAtlas.h"

#include <algorithm>

#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Texture.h"

namespace engine {

ENGINE_REGISTER(SpriteAtlas);

void Insets::Describe(TypeBuilder<Insets>& type) {
    type.Mark(Positional())
        .Field("left", &Insets::left)
        .Field("bottom", &Insets::bottom)
        .Field("right", &Insets::right)
        .Field("top", &Insets::top);
}

void AtlasSprite::Describe(TypeBuilder<AtlasSprite>& type) {
    type.Field("name", &AtlasSprite::name)
        .Field("x", &AtlasSprite::x)
        .Field("y", &AtlasSprite::y)
        .Field("width", &AtlasSprite::width)
        .Field("height", &AtlasSprite::height)
        .Field("border", &AtlasSprite::border)
        .Field("padding", &AtlasSprite::padding)
        .Field("page", &AtlasSprite::page);
}

void SpriteAtlas::Describe(TypeBuilder<SpriteAtlas>& type) {
    type.Base<Asset>()
        .Field("texture", &SpriteAtlas::texture)
        .Field("laterPages", &SpriteAtlas::laterPages)
        .Field("pixelSize", &SpriteAtlas::pixelSize)
        .Field("sprites", &SpriteAtlas::sprites);
}

const AtlasSprite* SpriteAtlas::Find(std::string_view name) const {
    // Searches from the front, so the first of several pictures with one name wins, and the cost
    // grows with the atlas.
    const auto found = std::ranges::find(sprites, name, &AtlasSprite::name);
    return found == sprites.end() ? nullptr : &*found;
}

Ref<Texture> SpriteAtlas::PageOf(const AtlasSprite& sprite) const {
    if (sprite.page == 0) {
        return texture;
    }
    // Page 2 is at index 1. With two later pages, page 3 gives index 2, which is out of range, so
    // the answer is null; a negative page fails the test before the index is used.
    const auto later = static_cast<std::size_t>(sprite.page - 1);
    return sprite.page > 0 && later < laterPages.size() ? laterPages[later] : nullptr;
}

}  // namespace engine
