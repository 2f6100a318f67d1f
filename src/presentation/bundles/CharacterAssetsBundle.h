#pragma once

#include <string>
#include <vector>

#include "engine/animation/MotionClip.h"
#include "engine/render/Mesh.h"
#include "engine/scene/Component.h"
#include "foundation/UsingEngine.h"

namespace zemlin {

class AvatarEyeAnimation;

/// The root of a character bundle's template that carries the character's meshes, poses and breathing.
class CharacterAssetsBundle : public Component {
public:
    static void Describe(TypeBuilder<CharacterAssetsBundle>& type);

    /// The breathing of one outfit, in place of the character's own.
    struct OutfitBreathAnimation {
        static void Describe(TypeBuilder<OutfitBreathAnimation>& type);

        std::string OutfitIdentifier;  ///< Read by people only.
        int OutfitIndex = 0;
        Ref<MotionClip> Breath;
    };

    /// That of the first entry for the outfit; none when it has none.
    Ref<MotionClip> GetOutfitBreatheOrNull(int outfitIndex) const;
    Ref<AvatarEyeAnimation> EyeAnimation() const { return _avatarEyeAnimation; }

    Ref<Mesh> MainMesh;
    Ref<Mesh> HeadMesh;
    int EyeMaterialID = 1;  ///< Among the head renderer's materials.
    bool AnimatedEyesHaveDoubleMaterial = true;
    Ref<MotionClip> Breath;
    Ref<MotionClip> ScrollbarPose;
    Ref<MotionClip> ScrollbarHeadPose;
    Ref<MotionClip> EventScreenPose;
    Ref<MotionClip> NameEventScreenIdle;
    bool UseCustomEventScreenIdle = true;

private:
    Ref<AvatarEyeAnimation> _avatarEyeAnimation;
    std::vector<OutfitBreathAnimation> _outfitBreathAnimations;
};

}  // namespace zemlin
