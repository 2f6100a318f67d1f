/*
 * Describes an outfit's data to reflection as a nest: the component holds one `OutfitInfo`, which
 * in turn holds material and animation entries. Each of these types is registered and described on
 * its own.
 */
#include "presentation/bundles/CharacterCustomizationBundle.h"

#include "engine/reflect/TypeBuilder.h"

namespace zemlin {

ENGINE_REGISTER(CharacterCustomizationBundle);
ENGINE_REGISTER(CharacterCustomizationBundle::CharacterMaterialInfo);
ENGINE_REGISTER(CharacterCustomizationBundle::AnimationEnumString);
ENGINE_REGISTER(CharacterCustomizationBundle::OutfitInfo);

void CharacterCustomizationBundle::CharacterMaterialInfo::Describe(TypeBuilder<CharacterMaterialInfo>& type) {
    type.Field("TextureName", &CharacterMaterialInfo::TextureName)
        .Field("ShaderType", &CharacterMaterialInfo::ShaderType);
}

void CharacterCustomizationBundle::AnimationEnumString::Describe(TypeBuilder<AnimationEnumString>& type) {
    type.Field("ValueFieldName", &AnimationEnumString::ValueFieldName).Field("Value", &AnimationEnumString::Value);
}

// The main material and the list of extra ones share `CharacterMaterialInfo`, so a field added
// there reaches both. A new member of the outfit needs its own line here to be known to
// reflection.
void CharacterCustomizationBundle::OutfitInfo::Describe(TypeBuilder<OutfitInfo>& type) {
    type.Field("MainMaterialInfo", &OutfitInfo::MainMaterialInfo)
        .Field("ExtraMaterialInfo", &OutfitInfo::ExtraMaterialInfo)
        .Field("MainMesh", &OutfitInfo::MainMesh)
        .Field("ExtraMesh", &OutfitInfo::ExtraMesh)
        .Field("SpecialAsset", &OutfitInfo::SpecialAsset)
        .Field("SpecialAssetsName", &OutfitInfo::SpecialAssetsName)
        .Field("ExcludedAnimationsNames", &OutfitInfo::ExcludedAnimationsNames)
        .Field("HighscoreAnimationName", &OutfitInfo::HighscoreAnimationName);
}

// The text is the name that reflection sees, so renaming the member alone does not change it.
void CharacterCustomizationBundle::Describe(TypeBuilder<CharacterCustomizationBundle>& type) {
    type.Base<Component>().Field("_outfit", &CharacterCustomizationBundle::_outfit);
}

}  // namespace zemlin
