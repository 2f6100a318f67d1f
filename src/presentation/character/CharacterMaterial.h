#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/reflect/Enum.h"
#include "engine/render/Material.h"
#include "engine/runtime/Delegate.h"
#include "foundation/UsingEngine.h"
#include "net/device/DeviceInfo.h"

namespace zemlin {

/// Makes the materials of characters, their outfits and whatever wears a character's texture: a copy of the template
/// for the shader kind and the phone's level of detail, with the named texture in it. The caller owns the copy and
/// its texture, and destroys both when done.
class CharacterMaterial {
public:
    ENGINE_NESTED_ENUM(CharacterMaterialShaderType, Default = 0, Additive = 1, Shine = 2);

    /// The template of one shader kind at one level of detail.
    struct CharacterMaterialPathInfo {
        CharacterMaterialPathInfo(CharacterMaterialShaderType shaderType, DeviceInfo::PerformanceLevel level,
                                  std::string path)
            : ShaderType(shaderType), PerformanceLevel(level), MaterialPath(std::move(path)) {}

        CharacterMaterialShaderType ShaderType;
        DeviceInfo::PerformanceLevel PerformanceLevel;
        std::string MaterialPath;
    };

    /// Answers through `done` with the copy, which lacks its texture when the texture cannot be had, or with nothing
    /// when the template is missing. With `forceLevel` the phone's level is ignored, and a shine becomes plain.
    static void Request(const std::string& textureName, CharacterMaterialShaderType shaderType, bool forceLevel,
                        DeviceInfo::PerformanceLevel forcedLevel, bool async, Callback<Ref<Material>> done);

    static std::optional<std::string> GetMaterialPath(CharacterMaterialShaderType shaderType,
                                                      DeviceInfo::PerformanceLevel level);
    static void RequestMaterial(const std::string& textureName, const std::string& materialPath, bool async,
                                Callback<Ref<Material>> done);
    static void SetTexture(Ref<Material> templateMaterial, const std::string& textureName, bool async,
                           Callback<Ref<Material>> done);

private:
    static const std::vector<CharacterMaterialPathInfo>& _materialPaths();
};

}  // namespace zemlin
