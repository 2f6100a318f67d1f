/*
 * Describes a character's idle clips to reflection and looks up those of a single outfit. Both
 * getters go through `FindOutfit` and report a missing outfit as no clip or an empty list, without
 * falling back to the character's own clips.
 */
#include "presentation/bundles/CharacterIdlesBundle.h"

#include "engine/assets/ContentMarks.h"
#include "engine/reflect/TypeBuilder.h"

namespace zemlin {

ENGINE_REGISTER(CharacterIdlesBundle);
ENGINE_REGISTER(CharacterIdlesBundle::OutfitIdleAnimations);

void CharacterIdlesBundle::OutfitIdleAnimations::Describe(TypeBuilder<OutfitIdleAnimations>& type) {
    type.Field("OutfitIdentifier", &OutfitIdleAnimations::OutfitIdentifier)
        .Field("OutfitIndex", &OutfitIdleAnimations::OutfitIndex)
        .Field("StartClip", &OutfitIdleAnimations::StartClip)
        .Field("Idles", &OutfitIdleAnimations::Idles);
}

// Only the character's own `Idles` carry the `NotEmpty` mark; an outfit's list has none.
void CharacterIdlesBundle::Describe(TypeBuilder<CharacterIdlesBundle>& type) {
    type.Base<Component>()
        .Field("StartClip", &CharacterIdlesBundle::StartClip)
        .Field("Idles", &CharacterIdlesBundle::Idles, NotEmpty())
        .Field("ExcludedCelebrationIdles", &CharacterIdlesBundle::ExcludedCelebrationIdles)
        .Field("ExcludedGameOverIdles", &CharacterIdlesBundle::ExcludedGameOverIdles)
        .Field("_outfitIdles", &CharacterIdlesBundle::_outfitIdles);
}

// The first entry with the index wins. The pointer leads into `_outfitIdles`, so it must not be
// kept across a change to that list.
const CharacterIdlesBundle::OutfitIdleAnimations* CharacterIdlesBundle::FindOutfit(int outfitIndex) const {
    for (const OutfitIdleAnimations& entry : _outfitIdles) {
        if (entry.OutfitIndex == outfitIndex) {
            return &entry;
        }
    }
    return nullptr;
}

Ref<MotionClip> CharacterIdlesBundle::GetOutfitStartClip(int outfitIndex) const {
    const OutfitIdleAnimations* entry = FindOutfit(outfitIndex);
    return entry ? entry->StartClip : nullptr;
}

// Returns a copy, which the caller may change freely. Empty means either no entry or an entry
// without idles.
std::vector<Ref<MotionClip>> CharacterIdlesBundle::GetOutfitIdles(int outfitIndex) const {
    const OutfitIdleAnimations* entry = FindOutfit(outfitIndex);
    return entry ? entry->Idles : std::vector<Ref<MotionClip>>();
}

}  // namespace zemlin
