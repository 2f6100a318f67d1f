/*
 * Keeps what was set on a material apart from what its shader offers. An unset queue or value is
 * looked up in the shader at each read, so it follows a change of shader, while whatever was set
 * here stays.
 */
#include "engine/render/Material.h"

#include "engine/reflect/TypeBuilder.h"

namespace engine {

ENGINE_REGISTER(Material);

void Material::Describe(TypeBuilder<Material>& type) {
    type.Base<Asset>()
        .Field("shader", &Material::_shader)
        .Field("queue", &Material::_queue)
        .Field("texture", &Material::_texture)
        .Field("textureOffset", &Material::_textureOffset)
        .Field("textureScale", &Material::_textureScale)
        .Field("values", &Material::_values);
}

Ref<Material> Material::Create(Ref<Shader> shader) {
    const Ref<Material> material = Asset::Create<Material>();
    material->_shader = shader;
    return material;
}

Ref<Material> Material::Copy() const {
    const Ref<Material> copy = Create(_shader);
    copy->SetName(Name());
    copy->_queue = _queue;
    copy->_texture = _texture;
    copy->_textureOffset = _textureOffset;
    copy->_textureScale = _textureScale;
    copy->_values = _values;
    return copy;
}

int Material::RenderQueue() const {
    return _queue.value_or(_shader ? _shader->Settings().queue : DrawQueue::SOLID);
}

// Picks a whole set for one name: `_values` if it has the name or there is no shader to ask, else
// the shader's defaults.
const ShaderValues& Material::ValuesWith(std::string_view name) const {
    return _values.Find(name) || !_shader ? _values : _shader->Settings().defaults;
}

}  // namespace engine
