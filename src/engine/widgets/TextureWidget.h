#pragma once

#include "engine/widgets/ImageWidget.h"

namespace engine {

/// Shows a whole texture, or a material. With neither it draws nothing.
class TextureWidget : public ImageWidget {
public:
    static void Describe(TypeBuilder<TextureWidget>& type);

    Ref<Texture> GetTexture() const { return _texture; }
    void SetTexture(Ref<Texture> texture) { Change(_texture, texture); }
    Ref<Material> GetMaterial() const { return _material; }
    void SetMaterial(Ref<Material> material) { Change(_material, material); }
    /// The part of the texture that is shown, in fractions.
    Rect UvRect() const { return _uvRect; }
    void SetUvRect(Rect uvRect) { Change(_uvRect, uvRect); }

    /// A unit for each pixel.
    glm::ivec2 NaturalSize() const override;

private:
    Paint Build(std::vector<QuadVertex>& quads, Color tint) override;

    Ref<Texture> _texture;
    Ref<Material> _material;
    Rect _uvRect{0, 0, 1, 1};
};

}  // namespace engine
