#include "presentation/character/CharacterMaterial.h"

namespace zemlin {

void CharacterMaterial::Request(const std::string& /*textureName*/, CharacterMaterialShaderType /*shaderType*/,
                                bool /*forceLevel*/, DeviceInfo::PerformanceLevel /*forcedLevel*/, bool /*async*/,
                                Callback<Ref<Material>> done) {
    // TODO(presentation): copy the template for the shader kind and level of detail, with the texture factory's texture
    done(nullptr);
}

}  // namespace zemlin
