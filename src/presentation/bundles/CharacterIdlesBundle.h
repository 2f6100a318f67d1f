#pragma once

#include <string>
#include <vector>

#include "engine/animation/MotionClip.h"
#include "engine/scene/Component.h"
#include "foundation/UsingEngine.h"

namespace zemlin {

/// The root of a character bundle's template that carries the idles that the menus play, in turn.
class CharacterIdlesBundle : public Component {
public:
    static void Describe(TypeBuilder<CharacterIdlesBundle>& type);

    /// The idles of one outfit, in place of the character's own.
    struct OutfitIdleAnimations {
        static void Describe(TypeBuilder<OutfitIdleAnimations>& type);

        std::string OutfitIdentifier;  ///< Read by people only.
        int OutfitIndex = 0;
        Ref<MotionClip> StartClip;
        std::vector<Ref<MotionClip>> Idles;
    };

    /// Those of the first entry for that outfit: none, and an empty list, when it has none.
    Ref<MotionClip> GetOutfitStartClip(int outfitIndex) const;
    std::vector<Ref<MotionClip>> GetOutfitIdles(int outfitIndex) const;

    Ref<MotionClip> StartClip;
    std::vector<Ref<MotionClip>> Idles;
    std::vector<Ref<MotionClip>> ExcludedCelebrationIdles;
    std::vector<Ref<MotionClip>> ExcludedGameOverIdles;
    std::vector<OutfitIdleAnimations> _outfitIdles;

private:
    const OutfitIdleAnimations* FindOutfit(int outfitIndex) const;
};

}  // namespace zemlin
