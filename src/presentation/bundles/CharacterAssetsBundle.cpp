/*
 * Describes the character bundle and its per-outfit breath entries to reflection, and finds the
 * breath of one outfit among those entries.
 */
#include "presentation/bundles/CharacterAssetsBundle.h"

#include "engine/reflect/TypeBuilder.h"
#include "presentation/avatar/AvatarEyeAnimation.h"

namespace zemlin {

ENGINE_REGISTER(CharacterAssetsBundle);
ENGINE_REGISTER(CharacterAssetsBundle::OutfitBreathAnimation);

// Described apart from the bundle because `_outfitBreathAnimations` holds these entries by value.
// It names no base, as the entry is a plain struct and not a component.
void CharacterAssetsBundle::OutfitBreathAnimation::Describe(TypeBuilder<OutfitBreathAnimation>& type) {
    type.Field("OutfitIdentifier", &OutfitBreathAnimation::OutfitIdentifier)
        .Field("OutfitIndex", &OutfitBreathAnimation::OutfitIndex)
        .Field("Breath", &OutfitBreathAnimation::Breath);
}

void CharacterAssetsBundle::Describe(TypeBuilder<CharacterAssetsBundle>& type) {
    type.Base<Component>()
        .Field("MainMesh", &CharacterAssetsBundle::MainMesh)
        .Field("HeadMesh", &CharacterAssetsBundle::HeadMesh)
        .Field("EyeMaterialID", &CharacterAssetsBundle::EyeMaterialID)
        .Field("AnimatedEyesHaveDoubleMaterial", &CharacterAssetsBundle::AnimatedEyesHaveDoubleMaterial)
        .Field("Breath", &CharacterAssetsBundle::Breath)
        .Field("ScrollbarPose", &CharacterAssetsBundle::ScrollbarPose)
        .Field("ScrollbarHeadPose", &CharacterAssetsBundle::ScrollbarHeadPose)
        .Field("EventScreenPose", &CharacterAssetsBundle::EventScreenPose)
        .Field("NameEventScreenIdle", &CharacterAssetsBundle::NameEventScreenIdle)
        .Field("UseCustomEventScreenIdle", &CharacterAssetsBundle::UseCustomEventScreenIdle)
        .Field("_outfitBreathAnimations", &CharacterAssetsBundle::_outfitBreathAnimations)
        .Field("_avatarEyeAnimation", &CharacterAssetsBundle::_avatarEyeAnimation);
}

// Compares the stored `OutfitIndex`, not the position in the list: with entries for outfits 2 and
// 5, asking for 5 gives the second and asking for 0 gives none. A matching entry without a clip
// also gives none, and ends the search.
Ref<MotionClip> CharacterAssetsBundle::GetOutfitBreatheOrNull(int outfitIndex) const {
    for (const OutfitBreathAnimation& entry : _outfitBreathAnimations) {
        if (entry.OutfitIndex == outfitIndex) {
            return entry.Breath;
        }
    }
    return nullptr;
}

}  // namespace zemlin
