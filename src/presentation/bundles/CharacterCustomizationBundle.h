#pragma once

#include <string>
#include <vector>

#include "engine/render/Mesh.h"
#include "engine/scene/Component.h"
#include "foundation/UsingEngine.h"
#include "presentation/character/CharacterMaterial.h"

namespace zemlin {

/// The root of a character bundle's template that carries the look of one outfit.
class CharacterCustomizationBundle : public Component {
public:
    static void Describe(TypeBuilder<CharacterCustomizationBundle>& type);

    /// A texture by name, and the kind of material that wears it.
    struct CharacterMaterialInfo {
        static void Describe(TypeBuilder<CharacterMaterialInfo>& type);

        std::string TextureName;  ///< Also the name of the texture's bundle.
        CharacterMaterial::CharacterMaterialShaderType ShaderType =
            CharacterMaterial::CharacterMaterialShaderType::Default;
    };

    struct AnimationEnumString {
        static void Describe(TypeBuilder<AnimationEnumString>& type);

        std::string ValueFieldName;  ///< Read by people only.
        std::string Value;
    };

    struct OutfitInfo {
        static void Describe(TypeBuilder<OutfitInfo>& type);

        CharacterMaterialInfo MainMaterialInfo;
        std::vector<CharacterMaterialInfo> ExtraMaterialInfo;
        Ref<Mesh> MainMesh;   ///< None keeps the character's own body.
        Ref<Mesh> ExtraMesh;  ///< None leaves the outfit renderer hidden.
        Ref<SceneObject> SpecialAsset;
        std::string
            SpecialAssetsName;  ///< Of a template in "Prefabs/CharacterSpecialProps/"; wins over `SpecialAsset`.
        std::vector<std::string> ExcludedAnimationsNames;
        AnimationEnumString HighscoreAnimationName;
    };

    const OutfitInfo& Outfit() const { return _outfit; }

private:
    OutfitInfo _outfit;
};

}  // namespace zemlin
