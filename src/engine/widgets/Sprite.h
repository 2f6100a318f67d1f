#pragma once

#include "engine/widgets/ImageWidget.h"

namespace engine {

/// Shows a picture of an atlas, stretched to its size: in nine slices if the picture has a border. An empty or unknown
/// name draws nothing.
class Sprite : public ImageWidget {
public:
    static void Describe(TypeBuilder<Sprite>& type);

    Ref<SpriteAtlas> Atlas() const { return _atlas; }
    void SetAtlas(Ref<SpriteAtlas> atlas) { Change(_atlas, atlas); }
    const std::string& SpriteName() const { return _spriteName; }
    void SetSpriteName(std::string_view name);
    /// Null while it has none.
    const AtlasSprite* Picture() const;

    glm::ivec2 NaturalSize() const override;

private:
    Paint Build(std::vector<QuadVertex>& quads, Color tint) override;

    Ref<SpriteAtlas> _atlas;
    std::string _spriteName;
    float _borderScale = 1;  ///< Of a sliced picture's rim, so that one picture gives large and small corners.
};

}  // namespace engine
