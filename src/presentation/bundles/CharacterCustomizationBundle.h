#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/render/Mesh.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "foundation/UsingEngine.h"
#include "presentation/character/CharacterMaterial.h"

namespace zemlin {

/// The root of a character bundle's template that carries the look of one outfit: its meshes, the textures of its
/// materials, its prop and the run clips that it changes.
class CharacterCustomizationBundle : public Component {
public:
    static void Describe(TypeBuilder<CharacterCustomizationBundle>& type);

    struct CharacterMaterialInfo {
        static void Describe(TypeBuilder<CharacterMaterialInfo>& type);

        CharacterMaterialInfo() = default;
        CharacterMaterialInfo(std::string textureName, CharacterMaterial::CharacterMaterialShaderType shaderType)
            : TextureName(std::move(textureName)), ShaderType(shaderType) {}

        std::string TextureName;  ///< Also the name of the bundle that holds the texture.
        CharacterMaterial::CharacterMaterialShaderType ShaderType =
            CharacterMaterial::CharacterMaterialShaderType::Default;
    };

    struct AnimationEnumString {
        static void Describe(TypeBuilder<AnimationEnumString>& type);

        std::string ValueFieldName;  ///< Read by people only.
        std::string Value;           ///< A run clip's name; empty keeps the usual run.
    };

    struct OutfitInfo {
        static void Describe(TypeBuilder<OutfitInfo>& type);

        CharacterMaterialInfo MainMaterialInfo;
        std::vector<CharacterMaterialInfo> ExtraMaterialInfo;
        Ref<Mesh> MainMesh;   ///< None keeps the character's own body.
        Ref<Mesh> ExtraMesh;  ///< None leaves the outfit's renderer hidden.
        Ref<SceneObject> SpecialAsset;
        std::string SpecialAssetsName;  ///< A template under the special props, in place of `SpecialAsset`.
        std::vector<std::string> ExcludedAnimationsNames;
        AnimationEnumString HighscoreAnimationName;
    };

    const OutfitInfo& Outfit() const { return _outfit; }

    OutfitInfo _outfit;
};

}  // namespace zemlin
