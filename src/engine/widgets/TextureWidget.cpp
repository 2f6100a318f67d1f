/*
 * Draws a texture or a material as one slice over the widget's rectangle; the base class asks for
 * that slice again when the rectangle, the tint or a field set through `Change` differs.
 */
#include "engine/widgets/TextureWidget.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"

namespace engine {

ENGINE_REGISTER(TextureWidget);

void TextureWidget::Describe(TypeBuilder<TextureWidget>& type) {
    type.Base<ImageWidget>()
        .Field("texture", &TextureWidget::_texture)
        .Field("material", &TextureWidget::_material)
        .Property("uvRect", &TextureWidget::UvRect, &TextureWidget::SetUvRect);
}

glm::ivec2 TextureWidget::NaturalSize() const {
    return _texture ? glm::ivec2(_texture->Width(), _texture->Height()) : glm::ivec2();
}

Widget::Paint TextureWidget::Build(std::vector<QuadVertex>& quads, Color tint) {
    // A material without a texture still needs quads to be drawn on, so either one is enough.
    if (_texture || _material) {
        AppendSlices(quads, Slices::Single(LocalRect(), _uvRect), tint);
    }
    return {_texture, _material};
}

}  // namespace engine
