#include "presentation/bundles/CharacterAssetsBundle.h"

#include "engine/reflect/TypeBuilder.h"

namespace zemlin {

ENGINE_REGISTER(CharacterAssetsBundle);

void CharacterAssetsBundle::Describe(TypeBuilder<CharacterAssetsBundle>& type) {
    type.Base<Component>()
        .Field("MainMesh", &CharacterAssetsBundle::MainMesh)
        .Field("HeadMesh", &CharacterAssetsBundle::HeadMesh)
        .Field("EyeMaterialID", &CharacterAssetsBundle::EyeMaterialID)
        .Field("ScrollbarPose", &CharacterAssetsBundle::ScrollbarPose)
        .Field("ScrollbarHeadPose", &CharacterAssetsBundle::ScrollbarHeadPose)
        .Field("EventScreenPose", &CharacterAssetsBundle::EventScreenPose)
        .Field("NameEventScreenIdle", &CharacterAssetsBundle::NameEventScreenIdle)
        .Field("UseCustomEventScreenIdle", &CharacterAssetsBundle::UseCustomEventScreenIdle);
}

}  // namespace zemlin
