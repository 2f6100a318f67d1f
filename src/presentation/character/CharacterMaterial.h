#pragma once

#include <string>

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

    /// Answers through `done`, with nothing when the texture cannot be had.
    static void Request(const std::string& textureName, CharacterMaterialShaderType shaderType, bool forceLevel,
                        DeviceInfo::PerformanceLevel forcedLevel, bool async, Callback<Ref<Material>> done);
};

}  // namespace zemlin
