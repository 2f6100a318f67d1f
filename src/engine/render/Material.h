#pragma once

#include <optional>

#include "engine/render/Shader.h"
#include "engine/render/Texture.h"

namespace engine {

/// A shader with values for it, a texture, and a place in the drawing order. Values outlast a change of shader.
class Material : public Asset {
public:
    static void Describe(TypeBuilder<Material>& type);

    static Ref<Material> Create(Ref<Shader> shader);
    Ref<Material> Copy() const;

    Ref<Shader> GetShader() const { return _shader; }
    void SetShader(Ref<Shader> shader) { _shader = shader; }

    /// The shader's, unless one was set.
    int RenderQueue() const;
    void SetRenderQueue(int queue) { _queue = queue; }

    Ref<Texture> MainTexture() const { return _texture; }
    void SetMainTexture(Ref<Texture> texture) { _texture = texture; }
    Vec2 TextureOffset() const { return _textureOffset; }
    void SetTextureOffset(Vec2 offset) { _textureOffset = offset; }
    Vec2 TextureScale() const { return _textureScale; }
    void SetTextureScale(Vec2 scale) { _textureScale = scale; }

    void SetNumber(std::string_view name, float value) { _values.SetNumber(name, value); }
    void SetColor(std::string_view name, Color value) { _values.SetColor(name, value); }
    void SetVector(std::string_view name, Vec4 value) { _values.SetVector(name, value); }

    /// A value that was never set reads as the shader's default, or else as zero.
    float GetNumber(std::string_view name) const { return ValuesWith(name).GetNumber(name); }
    Color GetColor(std::string_view name) const { return ValuesWith(name).GetColor(name); }
    Vec4 GetVector(std::string_view name) const { return ValuesWith(name).GetVector(name); }
    bool HasValue(std::string_view name) const { return ValuesWith(name).Find(name) != nullptr; }

    /// The colour "_Color".
    Color Tint() const { return GetColor("_Color"); }
    void SetTint(Color tint) { SetColor("_Color", tint); }

    const ShaderValues& Values() const { return _values; }

private:
    const ShaderValues& ValuesWith(std::string_view name) const;

    Ref<Shader> _shader;
    std::optional<int> _queue;
    Ref<Texture> _texture;
    Vec2 _textureOffset;
    Vec2 _textureScale{1, 1};
    ShaderValues _values;
};

}  // namespace engine
